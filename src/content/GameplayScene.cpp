#include "content/GameplayScene.h"

#include "app/GameplaySceneHandler.h"
#include "content/customers/CustomerTemplates.h"
#include "content/hud/StoreHud.h"
#include "content/store/StockTemplates.h"
#include "content/store/StoreWorld.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"

namespace game {

void BuildGameplayScene(engine::World& world) {
  auto* handler = world.CreateObject("GameplayShell")->AddComponent<GameplaySceneHandler>();
  handler->gameData = SharedGameData::Instance().duringGameData;
  BuildStoreWorld(world);
  AddStoreStock(world);  // the hub rebuilds the shop from the records when the scene starts
  AddCustomers(world);
  AddStoreHub(world);  // after the world: the hub takes the player's components from it
}

}  // namespace game
