/*
 * Gives the time from one of two sources: the system clock, or a simulated time that moves only
 * when told to. One process-wide state, guarded by its mutex, holds the choice and the simulated
 * time. UseSimulated has to come before Advance or Set, which change nothing while the system
 * clock is in use. The ISO text functions work apart from that state.
 */
#include "engine/platform/WallClock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct ClockState {
  std::mutex mutex;
  bool simulated = false;
  DateTime now;
};

ClockState& State() {
  static ClockState state;
  return state;
}

// Reads exactly `digits` digits at `pos`.
bool ReadNumber(std::string_view text, size_t& pos, size_t digits, int& out) {
  if (pos + digits > text.size()) return false;
  // Checked first because from_chars would take a minus sign and stop quietly at a stray
  // character.
  for (size_t i = pos; i < pos + digits; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  std::from_chars(text.data() + pos, text.data() + pos + digits, out);
  pos += digits;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// The fraction of a second after the point, as microseconds (extra digits are cut).
bool ReadFraction(std::string_view text, size_t& pos, int& micros) {
  // No point at all is fine and leaves micros as it was; a point without digits fails at the end.
  if (pos >= text.size() || text[pos] != '.') return true;
  ++pos;
  const size_t start = pos;
  micros = 0;
  int scale = 100000;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    // ".25" gives 2 * 100000 + 5 * 10000 = 250000; from the seventh digit on, scale is 0 and
    // nothing is added.
    micros += (text[pos] - '0') * scale;
    scale /= 10;
    ++pos;
  }
  return pos > start;
}

}  // namespace

DateTime WallClock::Now() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  return s.simulated ? s.now : DateTime::Now();
}

void WallClock::UseSystemClock() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.simulated = false;
}

void WallClock::UseSimulated(const DateTime& start) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.simulated = true;
  s.now = start;
}

bool WallClock::IsSimulated() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  return s.simulated;
}

void WallClock::Advance(double seconds) {
  // Negated so that NaN is turned away too, along with zero and negative steps.
  if (!(seconds > 0)) return;
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.simulated) s.now = s.now.AddSeconds(seconds);
}

void WallClock::Set(const DateTime& now) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.simulated) s.now = now;
}

DateTime WallClock::DefaultSimulatedStart() { return *DateTime::FromParts(2026, 3, 2, 9, 0, 0); }

std::optional<DateTime> WallClock::ParseIso(std::string_view text) {
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, micros = 0;
  if (!ReadNumber(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, day))
    return std::nullopt;
  // A date alone means midnight, and seconds may be left out, but an hour needs its minutes.
  if (pos < text.size()) {
    if (text[pos] != 'T' && text[pos] != ' ') return std::nullopt;
    ++pos;
    if (!ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, minute))
      return std::nullopt;
    if (pos < text.size()) {
      if (!Expect(text, pos, ':') || !ReadNumber(text, pos, 2, second) || !ReadFraction(text, pos, micros))
        return std::nullopt;
    }
  }
  // Text left over, such as a "Z" or an offset, rejects the whole.
  if (pos != text.size()) return std::nullopt;
  return DateTime::FromParts(year, month, day, hour, minute, second, micros);
}

std::string WallClock::FormatIso(const DateTime& t) {
  char buf[32];
  // Microseconds are dropped, so a parsed fraction does not survive the way back.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year(), t.month(), t.day(), t.hour(), t.minute(),
                t.second());
  return buf;
}

}  // namespace engine
