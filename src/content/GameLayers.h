#pragma once
#include "player/Inventory.h"

namespace game {

// The game's own object layers, named once at start after the engine's ("Default", "UI").
struct GameLayers {
  static constexpr int kFpsPickCam = 8;  // drawn by the camera that shows the carried box
  // Boxes and loose items lying in the world: usable only with empty hands.
  static constexpr int kPickUp = Inventory::kEmptyHandsLayer;
  // Things usable only while carrying.
  static constexpr int kCarryUse = Inventory::kCarryingLayer;
  static constexpr int kCounterProduct = 11;  // products and the card on the checkout counter
  // The shop's own floor (and its expansions'): where furniture may be put down.
  static constexpr int kShopFloor = 12;
};

void RegisterGameLayers();

}  // namespace game
