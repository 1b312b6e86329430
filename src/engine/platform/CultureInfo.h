#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a culture writes dates, times and numbers. Built in: the invariant culture and
// "en-US", "de-DE", "fr-FR". Nothing here reads the machine's C or C++ locale.
class CultureInfo {
 public:
  static const CultureInfo& Invariant();
  // The device culture: the one chosen with SetCurrent, en-US until then.
  static const CultureInfo& Current();
  // By name ("en-US", case-insensitive); "" or "invariant" is the invariant culture.
  // nullptr for an unknown name.
  static const CultureInfo* Find(std::string_view name);
  // An unknown name is logged and changes nothing (returns false).
  static bool SetCurrent(std::string_view name);
  static const std::vector<const CultureInfo*>& All();

  const std::string& name() const { return name_; }
  // Custom-format patterns: d dd M MM yyyy H HH h hh m mm s ss tt, other characters literal.
  const std::string& shortDatePattern() const { return shortDate_; }
  const std::string& longTimePattern() const { return longTime_; }
  // The general date-and-time form ("G"): short date, a space, long time.
  std::string generalPattern() const { return shortDate_ + " " + longTime_; }
  const std::string& amDesignator() const { return am_; }
  const std::string& pmDesignator() const { return pm_; }
  char decimalSeparator() const { return decimal_; }

  // `value` with exactly `decimals` decimals and this culture's decimal separator, no
  // grouping ("{0:0.00}"). A result that rounds to zero carries no minus sign.
  std::string FormatFixed(double value, int decimals) const;

 private:
  CultureInfo(std::string name, std::string shortDate, std::string longTime, std::string am, std::string pm,
              char decimal);

  std::string name_;
  std::string shortDate_;
  std::string longTime_;
  std::string am_;
  std::string pm_;
  char decimal_;
};

}  // namespace engine
