/*
 * Reads the arguments from left to right into a LaunchOptions, so a repeated option overwrites its
 * earlier value. Options that need a value take the following argument and move the index past it.
 * The first mistake stops the parse with a message in `error`; --help only sets a flag, so a
 * mistake after it still fails.
 */
#include "render/LaunchOptions.h"

#include <charconv>

namespace render {

// Written by hand, apart from the parser: a new option or a changed range has to be entered here
// as well.
const char* const kLaunchUsage =
    "usage: whisker-street [--screenshot FILE] [--frames N] [--width W] [--height H]\n"
    "                      [--data-dir DIR] [--seed N] [--fullscreen] [--touch]\n"
    "                      [--shadow-quality off|low|medium|high] [--render-scale 50-100]\n";

namespace {

template <class T>
bool ParseWhole(const std::string& text, T& out) {
  // from_chars stops at the first character that does not fit, so reaching the end is what rejects
  // "12abc"; `out` may already hold 12 by then. Values too large for T fail through `ec`.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// A percentage of the window's size, "75" or "75%", from 50 to 100.
bool ParseScale(std::string text, std::optional<float>& out) {
  // Removes one sign at most: "75%" gives 0.75, while "75%%" fails as a number. `out` is written
  // only on success.
  if (!text.empty() && text.back() == '%') text.pop_back();
  int percent = 0;
  if (!ParseWhole(text, percent) || percent < 50 || percent > 100) return false;
  out = static_cast<float>(percent) / 100.0f;
  return true;
}

}  // namespace

std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, so "--screenshot --touch" names a file
    // "--touch".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--touch") {
      o.touch = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
      if (o.screenshot.empty()) return error = "--screenshot needs a file name", std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
      if (o.dataDir.empty()) return error = "--data-dir needs a folder", std::nullopt;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!ParseWhole(v, o.frames) || o.frames < 1 || o.frames > 1000000)
        return error = "--frames needs a whole number from 1 to 1000000, not '" + v + "'", std::nullopt;
    } else if (a == "--width" || a == "--height") {
      if (!value(v)) return std::nullopt;
      int n = 0;
      if (!ParseWhole(v, n) || n < 64 || n > 16384)
        return error = a + " needs a whole number of pixels from 64 to 16384, not '" + v + "'", std::nullopt;
      (a == "--width" ? o.width : o.height) = n;
    } else if (a == "--shadow-quality") {
      if (!value(v)) return std::nullopt;
      engine::ShadowQuality q = engine::ShadowQuality::Medium;
      if (!engine::ParseShadowQuality(v, q))
        return error = "--shadow-quality needs off, low, medium or high, not '" + v + "'", std::nullopt;
      o.shadowQuality = q;
    } else if (a == "--render-scale") {
      if (!value(v)) return std::nullopt;
      if (!ParseScale(v, o.renderScale))
        return error = "--render-scale needs a whole percentage from 50 to 100, not '" + v + "'", std::nullopt;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseWhole(v, o.seed)) return error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'", std::nullopt;
      // Lets a caller tell an explicit "--seed 0" from the default of 0.
      o.seedSet = true;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Done after the loop so that --frames counts whether it stands before or after --screenshot. A
  // negative count can only mean it was not given, since the parser accepts nothing below 1.
  if (!o.screenshot.empty() && o.frames < 0) o.frames = 3;
  return o;
}

}  // namespace render
