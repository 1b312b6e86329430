/*
 * Checks the easing curves against a table of reference values, then checks their ends and their
 * names. The table runs as one parameterised test per row, and each row holds an ease, an input
 * and the expected output. The other two tests walk the enum by number, so they rely on its values
 * running from 0 to InOutBounce without gaps.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing row, as in
// "InQuad at 0.45"; without it the row would be printed as raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << EaseName(c.ease) << " at " << c.t; }

// Expected values from Penner's original (begin, change, duration) formulas, worked out
// apart from the game's code, with the back overshoot 1.70158 and the elastic period 0.3.
const EaseCase kCases[] = {
    {Ease::Linear, 0.30f, 0.300000f},
    {Ease::InSine, 0.15f, 0.027630f},
    {Ease::InSine, 0.45f, 0.239594f},
    {Ease::InSine, 0.80f, 0.690983f},
    {Ease::OutSine, 0.15f, 0.233445f},
    {Ease::OutSine, 0.45f, 0.649448f},
    {Ease::OutSine, 0.80f, 0.951057f},
    {Ease::InOutSine, 0.15f, 0.054497f},
    {Ease::InOutSine, 0.45f, 0.421783f},
    {Ease::InOutSine, 0.80f, 0.904508f},
    {Ease::InQuad, 0.15f, 0.022500f},
    {Ease::InQuad, 0.45f, 0.202500f},
    {Ease::InQuad, 0.80f, 0.640000f},
    {Ease::OutQuad, 0.15f, 0.277500f},
    {Ease::OutQuad, 0.45f, 0.697500f},
    {Ease::OutQuad, 0.80f, 0.960000f},
    {Ease::InOutQuad, 0.15f, 0.045000f},
    {Ease::InOutQuad, 0.45f, 0.405000f},
    {Ease::InOutQuad, 0.80f, 0.920000f},
    {Ease::InCubic, 0.15f, 0.003375f},
    {Ease::InCubic, 0.45f, 0.091125f},
    {Ease::InCubic, 0.80f, 0.512000f},
    {Ease::OutCubic, 0.15f, 0.385875f},
    {Ease::OutCubic, 0.45f, 0.833625f},
    {Ease::OutCubic, 0.80f, 0.992000f},
    {Ease::InOutCubic, 0.15f, 0.013500f},
    {Ease::InOutCubic, 0.45f, 0.364500f},
    {Ease::InOutCubic, 0.80f, 0.968000f},
    {Ease::InQuart, 0.15f, 0.000506f},
    {Ease::InQuart, 0.45f, 0.041006f},
    {Ease::InQuart, 0.80f, 0.409600f},
    {Ease::OutQuart, 0.15f, 0.477994f},
    {Ease::OutQuart, 0.45f, 0.908494f},
    {Ease::OutQuart, 0.80f, 0.998400f},
    {Ease::InOutQuart, 0.15f, 0.004050f},
    {Ease::InOutQuart, 0.45f, 0.328050f},
    {Ease::InOutQuart, 0.80f, 0.987200f},
    {Ease::InQuint, 0.15f, 0.000076f},
    {Ease::InQuint, 0.45f, 0.018453f},
    {Ease::InQuint, 0.80f, 0.327680f},
    {Ease::OutQuint, 0.15f, 0.556295f},
    {Ease::OutQuint, 0.45f, 0.949672f},
    {Ease::OutQuint, 0.80f, 0.999680f},
    {Ease::InOutQuint, 0.15f, 0.001215f},
    {Ease::InOutQuint, 0.45f, 0.295245f},
    {Ease::InOutQuint, 0.80f, 0.994880f},
    {Ease::InExpo, 0.15f, 0.002762f},
    {Ease::InExpo, 0.45f, 0.022097f},
    {Ease::InExpo, 0.80f, 0.250000f},
    {Ease::OutExpo, 0.15f, 0.646447f},
    {Ease::OutExpo, 0.45f, 0.955806f},
    {Ease::OutExpo, 0.80f, 0.996094f},
    {Ease::InOutExpo, 0.15f, 0.003906f},
    {Ease::InOutExpo, 0.45f, 0.250000f},
    {Ease::InOutExpo, 0.80f, 0.992188f},
    {Ease::InCirc, 0.15f, 0.011314f},
    {Ease::InCirc, 0.45f, 0.106971f},
    {Ease::InCirc, 0.80f, 0.400000f},
    {Ease::OutCirc, 0.15f, 0.526783f},
    {Ease::OutCirc, 0.45f, 0.835165f},
    {Ease::OutCirc, 0.80f, 0.979796f},
    {Ease::InOutCirc, 0.15f, 0.023030f},
    {Ease::InOutCirc, 0.45f, 0.282055f},
    {Ease::InOutCirc, 0.80f, 0.958258f},
    {Ease::InBack, 0.15f, -0.029168f},
    {Ease::InBack, 0.45f, -0.098388f},
    {Ease::InBack, 0.80f, 0.294198f},
    {Ease::OutBack, 0.15f, 0.570284f},
    {Ease::OutBack, 0.45f, 1.065253f},
    {Ease::OutBack, 0.80f, 1.046451f},
    {Ease::InOutBack, 0.15f, -0.068240f},
    {Ease::InOutBack, 0.45f, 0.259406f},
    {Ease::InOutBack, 0.80f, 1.092556f},
    {Ease::InElastic, 0.15f, 0.001381f},
    {Ease::InElastic, 0.45f, 0.011049f},
    {Ease::InElastic, 0.80f, -0.125000f},
    {Ease::OutElastic, 0.15f, 1.353553f},
    {Ease::OutElastic, 0.45f, 1.044194f},
    {Ease::OutElastic, 0.80f, 1.001953f},
    {Ease::InOutElastic, 0.15f, -0.003671f},
    {Ease::InOutElastic, 0.45f, 0.043412f},
    {Ease::InOutElastic, 0.80f, 1.003906f},
    {Ease::InBounce, 0.15f, 0.054844f},
    {Ease::InBounce, 0.45f, 0.249844f},
    {Ease::InBounce, 0.80f, 0.697500f},
    {Ease::OutBounce, 0.15f, 0.170156f},
    {Ease::OutBounce, 0.45f, 0.818906f},
    {Ease::OutBounce, 0.80f, 0.940000f},
    {Ease::InOutBounce, 0.15f, 0.034687f},
    {Ease::InOutBounce, 0.45f, 0.462188f},
    {Ease::InOutBounce, 0.80f, 0.886250f},
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesReference) {
  const EaseCase& c = GetParam();
  // For example, InQuad at 0.45 is 0.45 * 0.45 = 0.2025. The tolerance leaves room for float error
  // and for the table's six decimals. Results may leave the range 0 to 1: InBack at 0.45 is about
  // -0.098 and OutElastic at 0.15 about 1.354, so the output must not be clamped.
  EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-5f);
}

// An ease can have several rows, so the row index is added to keep test names unique, as in
// InSine_1 and InSine_2.
INSTANTIATE_TEST_SUITE_P(Eases, EaseTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(EaseName(info.param.ease)) + "_" +
                                                       std::to_string(info.index); });

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
  // An ease added to the enum after InOutBounce would be left out here until this bound is moved.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto e = static_cast<Ease>(i);
    // The expo curves need their ends handled apart: 2^(10(t - 1)) at t = 0 is about 0.00098, well
    // above the 1e-6 allowed.
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6f) << EaseName(e);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6f) << EaseName(e);
    // Equality is exact because an input outside 0 to 1 is to be pulled to the nearest end before
    // the curve is worked out.
    EXPECT_EQ(Evaluate(e, -0.5f), Evaluate(e, 0)) << EaseName(e);
    EXPECT_EQ(Evaluate(e, 1.5f), Evaluate(e, 1)) << EaseName(e);
  }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto e = static_cast<Ease>(i);
    // ParseEase gives an optional, so this fails for an empty result as well as for a wrong ease.
    EXPECT_EQ(ParseEase(EaseName(e)), e) << EaseName(e);
  }
  EXPECT_EQ(EaseName(Ease::OutQuad), "OutQuad");
  // Matching is case-sensitive, and an unknown word gives an empty optional instead of a default
  // ease.
  EXPECT_FALSE(ParseEase("outquad").has_value());
  EXPECT_FALSE(ParseEase("").has_value());
}

}  // namespace
