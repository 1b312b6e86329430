#pragma once
#include <cstdint>

namespace game {

// Hand-over between the main menu and the store scene; lives across scene loads, never
// saved.
struct DuringGameData {
  int32_t modeIndex = 0;        // the store mode chosen in the menu (0 or 1)
  bool isFromGamePlay = false;  // set when the player leaves the store for the menu
};

}  // namespace game
