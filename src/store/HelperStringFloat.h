#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Money and number texts for every screen of the game. The decimal separator is always a
// point and there is never a thousands separator, whatever the machine's locale.
class HelperStringFloat {
 public:
  // "$" and the value with exactly two decimals: "$12.50", "$-3.00".
  static std::string GetDollarString(float value);
  // The integer in plain digits.
  static std::string GetNormalString(int32_t value);
  // The value with exactly two decimals.
  static std::string GetNormalString(float value);
  // Whole cents as dollars: 1250 gives 12.50.
  static float ConvertFloatUp2PointValue(int32_t cents);
  // The value rounded to whole cents.
  static float ConvertFloatUp2PointValue(float value);

  // The value in the general number form: up to seven significant digits, no trailing
  // zeros ("48", "12.5", "0.25"), a point as separator. The ordering screen's item totals.
  static std::string GetGeneralString(float value);

  // The value rounded to cents as a decimal text with two decimals. Halves round away from
  // zero on the value as written (0.005 gives 0.01, 1.005 gives 1.01), not on its binary
  // approximation; a value that is not finite gives "0.00".
  static std::string TwoDecimals(float value);

  // `prefix` and then `text`: "$" before an amount, a sign before a number. Every money
  // and sign text is put together here, by appending: `"$" + temporary` makes GCC 12 see
  // a copy onto itself (-Wrestrict) in optimised builds.
  static std::string Prefixed(std::string_view prefix, std::string_view text);
};

}  // namespace game
