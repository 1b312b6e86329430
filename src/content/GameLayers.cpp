/*
 * Puts names to the five layer numbers of GameLayers in the engine's layer table; a layer added
 * there needs its line here too.
 */
#include "content/GameLayers.h"

#include "engine/core/Layers.h"

namespace game {

void RegisterGameLayers() {
  engine::Layers::Register(GameLayers::kFpsPickCam, "FpsPickCam");
  engine::Layers::Register(GameLayers::kPickUp, "PickUp");
  engine::Layers::Register(GameLayers::kCarryUse, "CarryUse");
  engine::Layers::Register(GameLayers::kCounterProduct, "CounterProduct");
  engine::Layers::Register(GameLayers::kShopFloor, "ShopFloor");
}

}  // namespace game
