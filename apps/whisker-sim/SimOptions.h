#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"

// Command line of whisker-sim.
struct SimOptions {
  std::string command;      // "" (run the game) or "check-save"
  std::string dataDir;      // empty: the XDG data home
  uint32_t seed = 1;
  double seconds = 10;      // game seconds to run
  double dt = 1.0 / 60.0;   // fixed frame time
  std::string reportFile;   // empty: no report
  std::string inputFile;    // timed input script
  int width = 1280;         // the screen the UI, the camera and the input share
  int height = 720;
  bool quiet = false;
  bool secondsGiven = false;  // --seconds was on the command line
  // The shopkeeper bot plays `days` business days (--bot [--days N]); the run ends when it
  // has, or at --seconds if given (by default a generous limit per day).
  bool bot = false;
  int days = 1;
  // Preferences set before the start (--pref KEY=VALUE, as the settings keep them).
  std::vector<std::string> prefs;
  // What the local web service answers (--network): "online" or "offline".
  std::string network = "online";
  // Where the run's wall clock starts (--now); it then advances with the frames.
  engine::DateTime now;
};

// Parses argv; on a bad option returns nullopt and sets `error` to a one-line message.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

extern const char* kSimUsage;
