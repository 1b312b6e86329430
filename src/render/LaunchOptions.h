#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ShadowQuality.h"

namespace render {

// The command line of whisker-street.
struct LaunchOptions {
  std::string screenshot;  // write a PNG of the window after `frames` frames and exit
  int frames = -1;         // frames to render before exiting; -1: until the window closes
  int width = 1280;
  int height = 720;
  std::string dataDir;
  uint32_t seed = 0;
  bool seedSet = false;
  bool fullscreen = false;
  bool touch = false;  // show the on-screen touch controls
  // Drawing quality for the render settings; unset keeps the settings' own.
  std::optional<engine::ShadowQuality> shadowQuality;
  std::optional<float> renderScale;  // 0.5 to 1
  bool help = false;
};

extern const char* const kLaunchUsage;

// The options, or none with `error` set to a one-line reason.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace render
