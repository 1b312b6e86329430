#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/CultureInfo.h"

namespace engine {

// The calendar and clock fields of a date and time, as a pattern writes or reads them.
struct DateParts {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Writes and reads dates with custom-format patterns (d dd M MM yyyy H HH h hh m mm s ss tt;
// any other character stands for itself). Used by DateTime; independent of the C locale.
class DatePattern {
 public:
  static std::string Format(const DateParts& parts, std::string_view pattern, const CultureInfo& culture);

  // Reads `text` as a culture's date, optionally followed by its time. Fields are not
  // range-checked here beyond what the pattern implies (the caller validates the date).
  static std::optional<DateParts> Parse(std::string_view text, const CultureInfo& culture);
};

}  // namespace engine
