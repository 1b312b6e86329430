#pragma once
#include <string>
#include <vector>

#include "data/PrefKeys.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

// The rating prompt. It asks at odd store levels from 3 on (3, 5, 7 ...), when a level-up
// panel closes, until the player has sent a rating once; after that it never asks again.
// The stars light up to the one tapped; sending opens the game's store page (an address
// from the game's settings) and closes the prompt.
class RateUs : public engine::ComponentT<RateUs> {
 public:
  engine::Ref<engine::Object> rateUsPanel;
  std::vector<engine::Ref<engine::ui::Image>> starList;  // in order, first star first
  std::string normalStar = "star_empty";
  std::string goldenStar = "star_full";
  std::string rateUsPref = PrefKeys::RateUsShown;
  std::string storePageLink;  // the game's store page, from the settings

  void VisitRefs(engine::RefVisitor& v) override;

  // Opens the prompt when the store level asks for it (see above); otherwise nothing.
  void OpenRateUsPanel();
  void OnStarClick(int value);
  void SubmitRating();
  void CloseRateUsPanel();

  // Whether the prompt asks at this store level, rating not yet sent.
  static bool AsksAtLevel(int storeLevel);
  int stars() const { return stars_; }

 private:
  int stars_ = 0;
};

}  // namespace game
