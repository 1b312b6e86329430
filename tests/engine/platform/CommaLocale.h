#pragma once
#include <clocale>
#include <locale>
#include <string>

namespace engine::testing {

// Switches the C and C++ locales to German (comma as decimal separator) for the guard's
// lifetime, so that tests can show that number and date texts do not follow the locale.
class CommaLocale {
 public:
  static constexpr const char* kName = "de_DE.UTF-8";
  static constexpr const char* kMissing =
      "the de_DE.UTF-8 locale is not installed; scripts/setup.sh generates it";

  CommaLocale() : previousCpp_(std::locale()) {
    if (const char* c = std::setlocale(LC_ALL, nullptr)) previousC_ = c;
    try {
      std::locale::global(std::locale(kName));
      active_ = std::setlocale(LC_ALL, kName) != nullptr;
    } catch (const std::exception&) {
      active_ = false;
    }
  }
  ~CommaLocale() {
    std::locale::global(previousCpp_);
    std::setlocale(LC_ALL, previousC_.c_str());
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  // The locale is in force and really writes a decimal comma.
  bool active() const { return active_ && std::localeconv()->decimal_point[0] == ','; }

 private:
  std::locale previousCpp_;
  std::string previousC_ = "C";
  bool active_ = false;
};

}  // namespace engine::testing
