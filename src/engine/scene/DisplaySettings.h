#pragma once
#include "engine/core/Subsystem.h"

namespace engine {

// How the window shows the game, as the player chose it: full screen or a window, waiting
// for the screen's refresh (vsync), and a cap on frames per second. The game sets them; the
// window program reads them every frame and applies what changed, so the game never needs
// to know the window. Without a window they are kept and reported, nothing more.
class DisplaySettings : public Subsystem {
 public:
  bool fullScreen = false;
  bool vsync = true;
  int frameRateCap = 0;  // frames per second at most; 0 for no cap
};

}  // namespace engine
