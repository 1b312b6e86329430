#pragma once
#include <memory>

#include "data/DuringGameData.h"
#include "engine/core/Component.h"

namespace game {

// Sits in the store scene: brings the store's music back when the scene starts, and takes
// the player home to the main menu. ("gameplay_started" is the store hub's to report.)
class GameplaySceneHandler : public engine::ComponentT<GameplaySceneHandler> {
 public:
  std::shared_ptr<DuringGameData> gameData;

  void Start() override;

  // Marks the way back (the menu then skips its splash), reports "gameplay_to_mainmenu"
  // and loads the main menu.
  void OnClickHome();
};

}  // namespace game
