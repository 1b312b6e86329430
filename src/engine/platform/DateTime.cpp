/*
 * Keeps a wall-clock moment as a single count of microseconds since 0001-01-01 and works out
 * calendar fields only when asked. FromParts checks the fields and packs them through
 * DaysFromCivil; Parts unpacks a count through CivilFromDays for the accessors and ToString.
 * Counts stay within 0..kMaxMicros, which lets Parts use plain division and remainder.
 */
#include "engine/platform/DateTime.h"

#include <sys/time.h>

#include <cmath>
#include <ctime>

#include "engine/platform/DatePattern.h"

namespace engine {

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so a leap day is the last day of its year: 2024-02-29 belongs to
  // 2023 here.
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
  // 61 for May. 0001-01-01 gives 306, which the final subtraction brings to 0.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 306 days from 0000-03-01 (the start of the calendar's era) to 0001-01-01.
  return era * 146097 + dayOfEra - 306;
}

DateParts CivilFromDays(int64_t days) {
  days += 306;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days before dividing by 365. On the era's last day, 146096, this is (146096
  // - 100 + 4 - 1) / 365 = 399; without the last term it would be 400.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  DateParts p;
  p.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  p.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February go back to the following civil year, undoing the shift in DaysFromCivil.
  p.year = static_cast<int>(yearOfEra + era * 400 + (p.month <= 2));
  return p;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

const int64_t kMaxMicros = DaysFromCivil(9999, 12, 31) * kMicrosPerDay + kMicrosPerDay - 1;

// Needs a count of zero or more, since division truncates toward zero. The fraction of a second is
// dropped.
DateParts Parts(int64_t micros) {
  DateParts p = CivilFromDays(micros / kMicrosPerDay);
  const int64_t secondOfDay = micros % kMicrosPerDay / kMicrosPerSecond;
  p.hour = static_cast<int>(secondOfDay / 3600);
  p.minute = static_cast<int>(secondOfDay / 60 % 60);
  p.second = static_cast<int>(secondOfDay % 60);
  return p;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int microsecond) {
  // The month is tested before DaysInMonth uses it as an array index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || microsecond < 0 ||
      microsecond >= kMicrosPerSecond)
    return std::nullopt;
  const int64_t seconds = int64_t{hour} * 3600 + minute * 60 + second;
  return DateTime(DaysFromCivil(year, month, day) * kMicrosPerDay + seconds * kMicrosPerSecond + microsecond);
}

DateTime DateTime::Now() {
  // One reading supplies both the seconds and the microseconds, so they belong to the same
  // instant.
  timeval now{};
  gettimeofday(&now, nullptr);
  const time_t seconds = now.tv_sec;
  tm local{};
  localtime_r(&seconds, &local);
  // A leap second (tm_sec 60) is shown as the last second of its minute.
  return FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                   local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(now.tv_usec))
      .value_or(DateTime());
}

DateTime DateTime::MinValue() { return DateTime(0); }
DateTime DateTime::MaxValue() { return DateTime(kMaxMicros); }

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  // Beyond the whole calendar either way (this also keeps the sum below in range).
  constexpr double kSpan = 4e11;
  // The calendar spans about 3.16e11 seconds, so 4e11 overshoots from any start. Infinities end
  // here too.
  if (seconds >= kSpan) return MaxValue();
  if (seconds <= -kSpan) return MinValue();
  // Integer arithmetic: a double cannot hold today's microsecond count exactly.
  const int64_t target = micros_ + std::llround(seconds * kMicrosPerSecond);
  if (target <= 0) return MinValue();
  if (target >= kMaxMicros) return MaxValue();
  return DateTime(target);
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  // Subtracting as integers first keeps small differences between large counts exact.
  return static_cast<double>(micros_ - earlier.micros_) / kMicrosPerSecond;
}

int DateTime::year() const { return Parts(micros_).year; }
int DateTime::month() const { return Parts(micros_).month; }
int DateTime::day() const { return Parts(micros_).day; }
int DateTime::hour() const { return Parts(micros_).hour; }
int DateTime::minute() const { return Parts(micros_).minute; }
int DateTime::second() const { return Parts(micros_).second; }
int DateTime::microsecond() const { return static_cast<int>(micros_ % kMicrosPerSecond); }

std::string DateTime::ToString(const CultureInfo& culture) const {
  return DatePattern::Format(Parts(micros_), culture.generalPattern(), culture);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const CultureInfo& culture) {
  const auto parts = DatePattern::Parse(text, culture);
  if (!parts) return std::nullopt;
  // FromParts rejects impossible dates such as 30 February; microseconds default to 0.
  return FromParts(parts->year, parts->month, parts->day, parts->hour, parts->minute, parts->second);
}

}  // namespace engine
