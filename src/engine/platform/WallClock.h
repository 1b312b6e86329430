#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace engine {

// "Now" for everything that counts real time, also while the game is closed: pending
// deliveries, challenge periods, advert timers. Every such reader asks this one service
// and never the system clock directly, so that a headless run is reproducible.
//
// The window uses the system clock (the default). The headless game uses a simulated
// clock: it starts at a given moment and moves only when advanced (WallClockDriver
// advances it with the unscaled frame time) or set, so a test can close the game, move
// the clock by an hour and start again:
//
//   engine::WallClock::UseSimulated(*engine::WallClock::ParseIso("2026-03-02T09:00:00"));
//   engine::WallClock::Advance(3600);
//   engine::DateTime due = engine::WallClock::Now().AddSeconds(20);
//
// Used from the game thread; reading is safe from any thread.
class WallClock {
 public:
  static DateTime Now();

  static void UseSystemClock();
  static void UseSimulated(const DateTime& start);
  static bool IsSimulated();

  // Moves the simulated clock on by `seconds`; ignored for the system clock and for a
  // negative or not-a-number amount (time never runs backwards by itself).
  static void Advance(double seconds);
  // Puts the simulated clock at `now` (forwards or backwards); ignored for the system clock.
  static void Set(const DateTime& now);

  // Where a headless run starts when no moment is given: a fixed Monday morning.
  static DateTime DefaultSimulatedStart();

  // "2026-03-02T09:30:00", "2026-03-02 09:30" or "2026-03-02" (midnight); seconds may
  // carry a fraction. Null for anything else or a date that does not exist.
  static std::optional<DateTime> ParseIso(std::string_view text);
  static std::string FormatIso(const DateTime& t);
};

}  // namespace engine
