#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/CultureInfo.h"

namespace engine {

// A local date and time (proleptic Gregorian, years 1 to 9999) to the microsecond. It is
// wall-clock time with no time zone attached, as the pending deliveries store it; adding
// seconds moves the wall clock, so a daylight-saving change in between is not counted.
class DateTime {
 public:
  DateTime() = default;  // 0001-01-01 00:00:00

  // nullopt when any part is out of range (month 13, 30 February, hour 24 ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int microsecond = 0);
  // The machine's local wall-clock time now (time zone from the system, never the locale).
  static DateTime Now();
  static DateTime MinValue();
  static DateTime MaxValue();

  // Later by `seconds` (earlier when negative), kept within MinValue..MaxValue.
  // Not-a-number changes nothing.
  DateTime AddSeconds(double seconds) const;
  // Seconds from `earlier` to this one (negative when this one is before it).
  double SecondsSince(const DateTime& earlier) const;

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int microsecond() const;
  int64_t microsecondsSinceMin() const { return micros_; }

  auto operator<=>(const DateTime&) const = default;

  // The culture's general date-and-time form ("G"), e.g. "5/3/2026 2:07:09 PM" in en-US.
  std::string ToString(const CultureInfo& culture) const;
  std::string ToString() const { return ToString(CultureInfo::Current()); }

  // Reads the culture's general form. Lenient as a player's text would need: surrounding
  // spaces, one- or two-digit day, month and time parts, any case of AM/PM, a missing AM/PM
  // (then the hour is read as 0-23) and a missing time (midnight). The year has four digits.
  static std::optional<DateTime> Parse(std::string_view text, const CultureInfo& culture);
  static std::optional<DateTime> Parse(std::string_view text) { return Parse(text, CultureInfo::Current()); }

 private:
  explicit DateTime(int64_t micros) : micros_(micros) {}
  int64_t micros_ = 0;
};

}  // namespace engine
