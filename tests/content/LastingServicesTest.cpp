/*
 * Checks the game's sound files as they lie on disk, then the audio service that plays them. The
 * table of clip bindings drives most of it: each entry gives a file to inspect and the service's
 * field that must hold the clip. Two helpers load a file whole and walk its chunks to the samples,
 * so loudness and looping are judged from the raw data. They take 16-bit mono for granted, which
 * the first test establishes for the bound clips.
 */
#include "content/LastingServices.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "app/AudioManager.h"
#include "app/ShellFixture.h"
#include "engine/audio/WavInfo.h"

namespace game::testing {
namespace {

std::filesystem::path SoundFolder() { return engine::AppPaths::AssetsFolder() / "sounds"; }

// A file that cannot be opened comes back as an empty string, which leads to an empty sample list
// that the callers assert against.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The 16-bit samples of a mono PCM file.
std::vector<int16_t> Samples(const std::filesystem::path& file) {
  const std::string bytes = ReadAll(file);
  std::vector<int16_t> out;
  // Chunks start after the 12-byte RIFF header, each with a 4-byte tag and a 4-byte size; the loop
  // needs those 8 bytes to be there before it reads them.
  for (size_t pos = 12; pos + 8 <= bytes.size();) {
    uint32_t size = 0;
    std::memcpy(&size, bytes.data() + pos + 4, 4);
    if (bytes.compare(pos, 4, "data") == 0) {
      // The stated size is capped at the bytes left in the file, so a cut-off file cannot cause a
      // read past the end. Halving turns bytes into samples.
      const size_t n = std::min<size_t>(size, bytes.size() - pos - 8) / 2;
      out.resize(n);
      std::memcpy(out.data(), bytes.data() + pos + 8, n * 2);
      return out;
    }
    // Chunks are padded to an even length: one with 5 bytes of content takes 8 + 5 + 1 = 14.
    pos += 8 + size + (size & 1);
  }
  return out;
}

using LastingServicesTest = ShellFixture;

TEST_F(LastingServicesTest, EveryClipIsItsOwnSmallMonoSoundFile) {
  std::set<std::string> names, fields, contents;
  uintmax_t totalBytes = 0;
  for (const AudioClipBinding& b : AudioClipBindings()) {
    SCOPED_TRACE(b.fieldName);
    const auto file = SoundFolder() / (std::string(b.clip) + ".wav");
    engine::WavInfo info;
    std::string error;
    ASSERT_TRUE(engine::WavInfo::Read(file, info, error)) << error;
    // Format code 1 is plain PCM.
    EXPECT_EQ(info.formatCode, 1);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.sampleRate, 22050);
    EXPECT_EQ(info.bitsPerSample, 16);
    const bool music = std::string(b.clip).rfind("music_", 0) == 0;
    if (music) {
      EXPECT_GE(info.length, 20.0);
      EXPECT_LE(info.length, 40.0);
    } else {
      EXPECT_GT(info.length, 0.03);
      EXPECT_LE(info.length, 5.0);
    }
    EXPECT_TRUE(names.insert(b.clip).second) << "clip used twice";
    EXPECT_TRUE(fields.insert(b.fieldName).second);
    EXPECT_TRUE(contents.insert(ReadAll(file)).second) << "same sound as another clip";
    totalBytes += std::filesystem::file_size(file);
  }
  // The number is pinned, so adding or dropping a binding means changing it here.
  EXPECT_EQ(AudioClipBindings().size(), 29u);
  EXPECT_LT(totalBytes, 5u * 1024 * 1024);
}

TEST_F(LastingServicesTest, SoundsAreAudibleAndNotClipped) {
  for (const AudioClipBinding& b : AudioClipBindings()) {
    SCOPED_TRACE(b.clip);
    const auto samples = Samples(SoundFolder() / (std::string(b.clip) + ".wav"));
    ASSERT_FALSE(samples.empty());
    int peak = 0;
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 32767 / 8);  // louder than -18 dB somewhere
    EXPECT_LT(peak, 32767);      // never at full scale
  }
}

TEST_F(LastingServicesTest, MusicLoopsWithoutASeam) {
  for (const char* clip : {"music_menu", "music_gameplay"}) {
    SCOPED_TRACE(clip);
    const auto s = Samples(SoundFolder() / (std::string(clip) + ".wav"));
    // More than a second of sound is required, which also keeps the subtraction below from
    // wrapping around.
    ASSERT_GT(s.size(), 22050u);
    // The step from the last sample back to the first is no bigger than the steps the
    // music makes anyway around its end.
    int largestStep = 0;
    // 2205 samples are the last tenth of a second at 22050 Hz.
    for (size_t i = s.size() - 2205; i + 1 < s.size(); ++i)
      largestStep = std::max(largestStep, std::abs(s[i + 1] - s[i]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    // Something still sounds across the loop point: the reverb runs on into the start.
    EXPECT_NE(s.front(), 0);
  }
}

TEST_F(LastingServicesTest, SoundServiceHasEveryClipBoundWithMusicAndEffectSources) {
  MakeAudioManager(*world);
  AudioManager* audio = AudioManager::instance;
  ASSERT_NE(audio, nullptr);
  for (const AudioClipBinding& b : AudioClipBindings()) {
    // The binding holds a pointer to a member, so the service's own field is read, and comparing
    // names catches two clips bound the wrong way round.
    const engine::AudioClipPtr& clip = audio->*(b.field);
    ASSERT_NE(clip, nullptr) << b.fieldName;
    EXPECT_EQ(clip->name(), b.clip);
  }
  ASSERT_TRUE(audio->bgAudioSource);
  ASSERT_TRUE(audio->oneShotSource);
  EXPECT_TRUE(audio->bgAudioSource->loop);
  EXPECT_EQ(audio->bgAudioSource->outputAudioMixerGroup, "Music");
  EXPECT_EQ(audio->oneShotSource->outputAudioMixerGroup, "SFX");
}

}  // namespace
}  // namespace game::testing
