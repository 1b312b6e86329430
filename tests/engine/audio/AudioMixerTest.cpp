/*
 * Checks that mixer parameters set in decibels turn into linear group gains. Each test builds its
 * own AudioMixer, writes through SetFloat, and reads back either the stored decibels or the gain
 * of a group found by name. Together they cover clamping at both ends, refused input, and gains
 * multiplied down the group tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"

using namespace engine;

namespace {

struct DbCase {
  float set;
  float readBack;
  float musicGain;
};

// Gain is 10^(dB / 20), so -12.0412 dB gives 0.25. Values outside the range are clamped when
// stored, and the lower limit counts as full silence, not just a very small gain.
TEST(AudioMixerTest, ExposedParametersSetGroupVolumesInDecibels) {
  const float inf = std::numeric_limits<float>::infinity();
  const DbCase cases[] = {
      {20 * std::log10(0.25f), -12.0412f, 0.25f},  // the first-start music volume
      {20 * std::log10(1.5f), 3.5218f, 1.5f},      // a slider above 1 gives positive decibels
      {0, 0, 1},
      {-inf, AudioMixer::kMinDb, 0},               // a slider at 0: silence
      {-200, AudioMixer::kMinDb, 0},
      {inf, AudioMixer::kMaxDb, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    AudioMixer mixer;
    ASSERT_TRUE(mixer.SetFloat("MixerBg", c.set));
    float db = 99;
    ASSERT_TRUE(mixer.GetFloat("MixerBg", db));
    EXPECT_NEAR(db, c.readBack, 1e-3);
    EXPECT_NEAR(mixer.GroupGain(mixer.FindGroup("Music")), c.musicGain, 1e-4);
    EXPECT_FLOAT_EQ(mixer.GroupGain(mixer.FindGroup("SFX")), 1.0f);  // the other bus is untouched
  }
}

TEST(AudioMixerTest, RejectsUnknownNamesAndNonNumbers) {
  AudioMixer mixer;
  mixer.SetFloat("MixerSfx", -6);
  // A refused value must leave the earlier one in place, which is why -6 is read back at the end.
  EXPECT_FALSE(mixer.SetFloat("MixerSfx", std::nanf("")));
  EXPECT_FALSE(mixer.SetFloat("Volume", -6));
  float db = 0;
  EXPECT_FALSE(mixer.GetFloat("Volume", db));
  ASSERT_TRUE(mixer.GetFloat("MixerSfx", db));
  EXPECT_FLOAT_EQ(db, -6);
}

TEST(AudioMixerTest, GroupGainIncludesEveryGroupAbove) {
  AudioMixer mixer;
  ASSERT_GE(mixer.AddGroup("Voices", "SFX"), 0);
  EXPECT_EQ(mixer.AddGroup("Voices", "SFX"), -1);
  EXPECT_EQ(mixer.AddGroup("Orphan", "Nowhere"), -1);
  ASSERT_TRUE(mixer.ExposeParameter("MixerMaster", "Master"));
  ASSERT_TRUE(mixer.ExposeParameter("MixerVoices", "Voices"));
  mixer.SetFloat("MixerMaster", 20 * std::log10(0.5f));
  mixer.SetFloat("MixerSfx", 20 * std::log10(0.5f));
  mixer.SetFloat("MixerVoices", 20 * std::log10(0.5f));
  // Voices sits under SFX, which sits under Master, so three halves multiply: 0.5 * 0.5 * 0.5 =
  // 0.125. Music has only Master above it and stays at 0.5.
  EXPECT_NEAR(mixer.GroupGain(mixer.FindGroup("Voices")), 0.125f, 1e-5);
  EXPECT_NEAR(mixer.GroupGain(mixer.FindGroup("Music")), 0.5f, 1e-5);
}

}  // namespace
