#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The buttons around the main menu: play, rate, more games and the exit question.
class MidSceneHandler : public engine::ComponentT<MidSceneHandler> {
 public:
  engine::Ref<engine::Object> playScreen;
  engine::Ref<engine::Object> loadingScreen;
  engine::Ref<engine::Object> exitScreen;
  std::string moreGameLink;   // the maker's page of games
  std::string storePageLink;  // this game's store page, where players rate it

  void VisitRefs(engine::RefVisitor& v) override { v(playScreen)(loadingScreen)(exitScreen); }

  void OnClickPlay();
  void OnClickRate();
  void OnClickMoreGames();
  void OnClickExit();
  void OnClickNo();
  void OnClickYes();
};

}  // namespace game
