#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

namespace game {

// Keeps the store's HUD out of the way of the screens the player works in. While one of
// the work screens (the ordering screen, the counter view) is shown, or a panel holds the
// pointer, the objective card steps aside, and the alert banner moves up into the HUD's
// top band, over the day header, where it covers none of their buttons. In open play both
// are back where they were: the day and the clock are worth more than the banner's spot
// there.
class StoreScreenLayout : public engine::ComponentT<StoreScreenLayout> {
 public:
  std::vector<engine::Ref<engine::Object>> workScreens;
  engine::Ref<engine::ui::CanvasGroup> objectiveGroup;  // on the objective card's root
  engine::Ref<engine::ui::RectTransform> alertBanner;
  engine::ui::RectSpec alertInPlay;        // under the day header
  engine::ui::RectSpec alertOverScreens;   // in the top band, between the wallet and the pause button

  void LateUpdate() override;
  void VisitRefs(engine::RefVisitor& v) override { v(workScreens)(objectiveGroup)(alertBanner); }

  // Whether a work screen or a pointer panel is up.
  bool ScreenShown() const;

 private:
  bool placedOverScreens_ = false;
  bool placed_ = false;
};

}  // namespace game
