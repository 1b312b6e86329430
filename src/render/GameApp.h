#pragma once
#include <functional>

#include "render/LaunchOptions.h"

namespace engine {
class World;
}

namespace render {

// The game in a window: opens it, lets `setup` register the scenes and load the first,
// then runs frames (events, one world step, drawing) until the window closes or the
// requested frames are done. Returns the process exit code: 0, 1 when the window or the
// screenshot failed, 2 when there is no display.
class GameApp {
 public:
  using Setup = std::function<void(engine::World&)>;
  // `quitRequested`, when given, is asked after every frame; true closes the window.
  static int Run(const LaunchOptions& options, const Setup& setup,
                 const std::function<bool()>& quitRequested = {});
};

}  // namespace render
