#pragma once

namespace game {

// The game's own object layers, named once at start after the engine's ("Default", "UI").
struct GameLayers {
  static constexpr int kFpsPickCam = 8;      // drawn by the camera that shows the carried box
  static constexpr int kCounterProduct = 9;  // products and the card on the checkout counter
};

void RegisterGameLayers();

}  // namespace game
