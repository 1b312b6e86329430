/*
 * Checks that each shadow quality level survives the trip to its name and back, and that other
 * words are refused without touching the output.
 */
#include "engine/scene/ShadowQuality.h"

#include <gtest/gtest.h>

using engine::ShadowQuality;

namespace {

TEST(ShadowQualityTest, NamesReadBackAndOtherWordsAreRefused) {
  for (ShadowQuality q : {ShadowQuality::Off, ShadowQuality::Low, ShadowQuality::Medium, ShadowQuality::High}) {
    ShadowQuality read = ShadowQuality::Off;
    ASSERT_TRUE(engine::ParseShadowQuality(engine::ShadowQualityName(q), read)) << engine::ShadowQualityName(q);
    EXPECT_EQ(read, q);
  }
  // Wrong case, a trailing space and a digit are refused too, so the match is exact.
  for (const char* bad : {"", "ultra", "High", "medium ", "0"}) {
    ShadowQuality read = ShadowQuality::Low;
    EXPECT_FALSE(engine::ParseShadowQuality(bad, read)) << bad;
    EXPECT_EQ(read, ShadowQuality::Low) << "left as it was";
  }
}

}  // namespace
