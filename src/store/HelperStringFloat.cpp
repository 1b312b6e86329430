#include "store/HelperStringFloat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace game {

namespace {

// Adds one to the decimal number in `digits` (only digits and at most one point).
void IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] < '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

float ParseFloat(const std::string& text) {
  float out = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
  return res.ec == std::errc() ? out : 0.0f;
}

}  // namespace

std::string HelperStringFloat::TwoDecimals(float value) {
  if (!std::isfinite(value)) return "0.00";
  // The shortest text that reads back as the same float: what the player would call the
  // value. Rounding that text avoids the binary drift of 1.005f being 1.00499...
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  if (res.ec != std::errc()) return "0.00";
  std::string text(buf, res.ptr);
  if (text.find('.') == std::string::npos) text += ".";
  const size_t point = text.find('.');
  text += "000";
  const bool roundUp = text[point + 3] >= '5';
  text.resize(point + 3);
  if (roundUp) IncrementDigits(text);
  const bool zero = text.find_first_not_of("0.") == std::string::npos;
  return (value < 0 && !zero) ? "-" + text : text;
}

std::string HelperStringFloat::GetDollarString(float value) { return Prefixed("$", TwoDecimals(value)); }

std::string HelperStringFloat::Prefixed(std::string_view prefix, std::string_view text) {
  std::string out;
  out.reserve(prefix.size() + text.size());
  out.append(prefix);
  out.append(text);
  return out;
}

std::string HelperStringFloat::GetGeneralString(float value) {
  if (!std::isfinite(value)) return "0";
  char buf[64];
  // Seven significant digits, as a single-precision number prints in the general form;
  // %g leaves out trailing zeros by itself. snprintf would follow the C locale's
  // separator, so to_chars is used.
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  if (res.ec != std::errc()) return "0";
  std::string text(buf, res.ptr);
  return text == "-0" ? "0" : text;
}

std::string HelperStringFloat::GetNormalString(int32_t value) { return std::to_string(value); }

std::string HelperStringFloat::GetNormalString(float value) { return TwoDecimals(value); }

float HelperStringFloat::ConvertFloatUp2PointValue(int32_t cents) {
  const int64_t whole = std::llabs(static_cast<int64_t>(cents));
  std::string text = std::to_string(whole / 100) + ".";
  const int64_t rest = whole % 100;
  text += static_cast<char>('0' + rest / 10);
  text += static_cast<char>('0' + rest % 10);
  const float out = ParseFloat(text);
  return cents < 0 ? -out : out;
}

float HelperStringFloat::ConvertFloatUp2PointValue(float value) {
  const std::string text = TwoDecimals(value);
  const bool negative = !text.empty() && text[0] == '-';
  const float out = ParseFloat(negative ? text.substr(1) : text);
  return negative ? -out : out;
}

}  // namespace game
