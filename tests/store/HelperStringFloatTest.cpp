/*
 * Checks how amounts of money and plain numbers become text, and how floats are rounded to cents.
 * The functions under test are static and keep no state between calls; the one thing shared here
 * is the process locale, which the last test changes and puts back.
 */
#include "store/HelperStringFloat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace game {
namespace {

struct DollarCase {
  float value;
  const char* text;
};

class DollarStringTest : public ::testing::TestWithParam<DollarCase> {};

TEST_P(DollarStringTest, FormatsWithTwoDecimalsAndAPoint) {
  EXPECT_EQ(HelperStringFloat::GetDollarString(GetParam().value), GetParam().text);
}

// Halves round up by the written decimal, not the stored one: 1.005f is stored slightly below
// 1.005 and still gives $1.01. A negative amount that rounds to nothing loses its sign, and NaN
// reads as $0.00.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, DollarStringTest,
    ::testing::Values(DollarCase{0.0f, "$0.00"}, DollarCase{0.005f, "$0.01"}, DollarCase{0.004f, "$0.00"},
                      DollarCase{12.5f, "$12.50"}, DollarCase{1234.5f, "$1234.50"}, DollarCase{1.005f, "$1.01"},
                      DollarCase{-3.0f, "$-3.00"}, DollarCase{-0.001f, "$0.00"}, DollarCase{99.999f, "$100.00"},
                      DollarCase{1.0e9f, "$1000000000.00"}, DollarCase{16777216.0f, "$16777216.00"},
                      DollarCase{std::numeric_limits<float>::quiet_NaN(), "$0.00"}));

TEST(HelperStringFloatTest, NormalStrings) {
  EXPECT_EQ(HelperStringFloat::GetNormalString(0), "0");
  EXPECT_EQ(HelperStringFloat::GetNormalString(-42), "-42");
  EXPECT_EQ(HelperStringFloat::GetNormalString(1234567), "1234567");
  // The argument type picks the form: an int prints as it is, a float gets two decimals, with
  // halves going away from zero.
  EXPECT_EQ(HelperStringFloat::GetNormalString(2.5f), "2.50");
  EXPECT_EQ(HelperStringFloat::GetNormalString(-0.125f), "-0.13");
}

TEST(HelperStringFloatTest, GeneralStringsDropTrailingZerosAndKeepSevenDigits) {
  const std::pair<float, const char*> cases[] = {{48, "48"},           {12.5f, "12.5"},  {0.25f, "0.25"},
                                                {10.8f, "10.8"},       {0, "0"},         {-0.0f, "0"},
                                                {32.4f, "32.4"},       {1234567, "1234567"},
                                                {std::numeric_limits<float>::infinity(), "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(HelperStringFloat::GetGeneralString(value), text) << value;
}

TEST(HelperStringFloatTest, RoundsToWholeCents) {
  // An int argument is a number of cents, so 1250 becomes 12.5; a float argument is already in
  // dollars and is only rounded.
  EXPECT_FLOAT_EQ(HelperStringFloat::ConvertFloatUp2PointValue(1250), 12.5f);
  EXPECT_FLOAT_EQ(HelperStringFloat::ConvertFloatUp2PointValue(-5), -0.05f);
  EXPECT_EQ(HelperStringFloat::ConvertFloatUp2PointValue(0), 0.0f);
  // Float sums drift off the cent; the rounded value is the float of the written amount.
  EXPECT_EQ(HelperStringFloat::ConvertFloatUp2PointValue(0.1f + 0.2f), 0.3f);
  EXPECT_EQ(HelperStringFloat::ConvertFloatUp2PointValue(2.675f), 2.68f);
  EXPECT_EQ(HelperStringFloat::ConvertFloatUp2PointValue(-7.125f), -7.13f);
}

TEST(HelperStringFloatTest, IgnoresTheMachineLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied, because a later setlocale call may overwrite the string that the pointer refers to.
  const std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "de_DE.utf8")) GTEST_SKIP() << "no German locale on this machine";
  const std::string text = HelperStringFloat::GetDollarString(1234.5f);
  const float parsed = HelperStringFloat::ConvertFloatUp2PointValue(12.34f);
  // The locale holds for the whole process, so it is restored before the checks.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(text, "$1234.50");
  EXPECT_FLOAT_EQ(parsed, 12.34f);
}

}  // namespace
}  // namespace game
