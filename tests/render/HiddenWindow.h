#pragma once
#include <cstdlib>
#include <string>

#include "render/GlProgram.h"
#include "render/Window.h"

namespace render::testing {

// One hidden window for the whole run, left open to the end: closing the video would
// unload the GL driver, whose leftovers leak checkers report. Null without a GL driver.
inline Window* HiddenWindow() {
  static Window* window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    if (!Window::StartVideo(error)) return static_cast<Window*>(nullptr);
    auto* w = new Window();
    Window::Config config;
    config.hidden = true;
    config.width = 640;
    config.height = 360;
    if (!w->Open(config, error)) return static_cast<Window*>(nullptr);
    GlProgram::SetEs(w->isEs());
    return w;
  }();
  return window;
}

}  // namespace render::testing
