/*
 * Turns the arguments of a headless run into one SimOptions, or into a one-line error and no
 * options at all. ParseSimOptions takes the subcommand first and then walks the options from left
 * to right, so a repeated option overrides the earlier one, except --pref, which collects. Numbers
 * are accepted only when the whole text has been read. Rules that join two options are tested
 * after the loop, so "--days 3 --bot" works as well as "--bot --days 3".
 */
#include "SimOptions.h"

#include <charconv>
#include <cmath>

#include "engine/platform/WallClock.h"

const char* kSimUsage =
    "usage: whisker-sim [check-save] [--data-dir DIR] [--seed N] [--seconds S] [--dt S]\n"
    "                   [--report FILE] [--input FILE] [--width W] [--height H]\n"
    "                   [--now YYYY-MM-DDTHH:MM:SS] [--bot [--days N]] [--pref KEY=VALUE]...\n"
    "                   [--network online|offline] [--quiet]\n";

namespace {

// from_chars stops at the first character it cannot use, so ptr == end is what turns down "10s".
// It does read "inf" and "nan", hence isfinite: a NaN would pass the callers' range tests, as both
// NaN <= 0 and NaN > 1 are false.
bool ParseDouble(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// `out` may already hold the number when the range fails: "8" stores 8 and returns false. The
// caller then drops the whole SimOptions.
bool ParseSize(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= 16 && out <= 16384;
}

// For an unsigned type from_chars takes no minus sign, so "-1" fails, and 4294967296 gives an
// out-of-range error instead of wrapping to 0.
bool ParseSeed(const std::string& text, uint32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
  SimOptions o;
  o.now = engine::WallClock::DefaultSimulatedStart();
  size_t i = 0;
  // The subcommand counts only as the first argument; anywhere later it ends as an unknown option.
  if (!args.empty() && args[0] == "check-save") {
    o.command = "check-save";
    i = 1;
  }
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the shared index on to the value, so the loop's own ++i then steps past it. The next
    // argument is taken whatever it looks like: "--report --quiet" names a report file "--quiet".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--bot") {
      o.bot = true;
    } else if (a == "--days") {
      if (!value(v)) return std::nullopt;
      const char* end = v.data() + v.size();
      auto [ptr, ec] = std::from_chars(v.data(), end, o.days);
      if (ec != std::errc() || ptr != end || o.days < 1 || o.days > 10000) {
        error = "--days needs a whole number of days from 1 to 10000, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
      if (o.dataDir.empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
    } else if (a == "--pref") {
      if (!value(v)) return std::nullopt;
      // An empty text has no '=', so the first test ends the condition before front() would touch
      // an empty string. "=5" is refused, "KEY=" passes.
      if (v.find('=') == std::string::npos || v.front() == '=') {
        error = "--pref needs KEY=VALUE, not '" + v + "'";
        return std::nullopt;
      }
      o.prefs.push_back(v);
    } else if (a == "--network") {
      if (!value(o.network)) return std::nullopt;
      if (o.network != "online" && o.network != "offline") {
        error = "--network needs online or offline, not '" + o.network + "'";
        return std::nullopt;
      }
    } else if (a == "--report") {
      if (!value(o.reportFile)) return std::nullopt;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return std::nullopt;
    } else if (a == "--width" || a == "--height") {
      if (!value(v)) return std::nullopt;
      // The conditional picks the field itself, not a copy, so ParseSize writes straight into
      // width or height.
      if (!ParseSize(v, a == "--width" ? o.width : o.height)) {
        error = a + " needs a whole number of pixels from 16 to 16384, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--now") {
      if (!value(v)) return std::nullopt;
      const auto now = engine::WallClock::ParseIso(v);
      if (!now) {
        error = "--now needs a date and time such as 2026-03-02T09:00:00, not '" + v + "'";
        return std::nullopt;
      }
      o.now = *now;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseSeed(v, o.seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, o.seconds) || o.seconds < 0) {
        error = "--seconds needs a number of seconds >= 0, not '" + v + "'";
        return std::nullopt;
      }
      o.secondsGiven = true;
    } else if (a == "--dt") {
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, o.dt) || o.dt <= 0 || o.dt > 1) {
        error = "--dt needs a frame time in seconds, above 0 and at most 1, not '" + v + "'";
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  if (o.days != 1 && !o.bot) {
    error = "--days needs --bot";
    return std::nullopt;
  }
  if (o.command == "check-save" && o.dataDir.empty()) {
    error = "check-save needs --data-dir DIR";
    return std::nullopt;
  }
  return o;
}
