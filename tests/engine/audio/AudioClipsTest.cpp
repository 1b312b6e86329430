/*
 * Checks how WAV files are measured and how a folder of them becomes a set of named clips. The
 * first test feeds a table of byte strings through WavInfo::Read and compares either the length or
 * part of the error text. The fixture's tests write small files into a folder of their own, load
 * them with LoadClips and look clips up by name, reading the shared log to see what was skipped.
 * The last one swaps the back end after loading and plays through the new one.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/audio/TestWav.h"

using namespace engine;

namespace {

struct WavCase {
  const char* label;
  std::string bytes;
  bool ok;
  double length;       // when ok
  const char* error;   // part of the error otherwise
};

std::string WithoutData() {
  std::string s = testwav::Bytes({}, 0);
  return s.substr(0, 36);  // RIFF header and fmt chunk only
}

std::string Adpcm() {
  std::string s = testwav::Bytes({}, 100);
  s[20] = 2;  // format code 2: compressed, not taken
  return s;
}

std::string WithListChunk() {
  // An odd-sized chunk before the data: the pad byte must be skipped.
  std::string s = testwav::Bytes({}, 800);
  std::string list = "LIST";
  testwav::Put32(list, 3);
  list += "abc";
  list.push_back('\0');
  // Offset 36 is where the 12-byte RIFF header and the 24-byte fmt chunk end, so the LIST chunk
  // lands just before "data".
  return s.substr(0, 36) + list + s.substr(36);
}

// Expected lengths are frames divided by sample rate, whatever the channel count: 11025 stereo
// frames at 22050 Hz give 0.5 s. In the cut-short case the header claims 8000 frames but 4000
// follow, and the length counts those present: 4000 / 8000 = 0.5 s.
std::vector<WavCase> WavCases() {
  return {
      {"pcm16 mono", testwav::Bytes({1, 1, 8000, 16}, 8000), true, 1.0, ""},
      {"pcm16 stereo", testwav::Bytes({1, 2, 22050, 16}, 11025), true, 0.5, ""},
      {"pcm8", testwav::Bytes({1, 1, 8000, 8}, 2000), true, 0.25, ""},
      {"float32", testwav::Bytes({3, 2, 16000, 32}, 4000), true, 0.25, ""},
      {"odd chunk before data", WithListChunk(), true, 0.1, ""},
      {"cut short", testwav::Bytes({}, 4000, 8000), true, 0.5, ""},
      {"not a wav", "hello, this is text and not a sound file at all", false, 0, "RIFF"},
      {"no data chunk", WithoutData(), false, 0, "data"},
      {"compressed", Adpcm(), false, 0, "unsupported"},
  };
}

TEST(WavInfoTest, ReadsLengthAndRejectsWhatCannotPlay) {
  const auto dir = testwav::FreshFolder("wavinfo");
  for (const auto& c : WavCases()) {
    SCOPED_TRACE(c.label);
    const auto file = dir / "case.wav";
    testwav::Write(file, c.bytes);
    WavInfo info;
    std::string error;
    ASSERT_EQ(WavInfo::Read(file, info, error), c.ok) << error;
    if (c.ok) EXPECT_NEAR(info.length, c.length, 1e-6);
    else EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

class AudioClipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is shared by the whole process, so lines left by an earlier test could satisfy a
    // Contains check here.
    Log::Clear();
    dir = testwav::FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  std::filesystem::path dir;
  World world;
  // Must stay declared after world, because its initializer calls into world.
  AudioSystem& audio = world.System<AudioSystem>();
};

TEST_F(AudioClipsTest, LoadsEveryWavOfTheFolderNamedByItsStem) {
  testwav::WriteSeconds(dir / "gamePlay.wav", 1.0);
  testwav::WriteSeconds(dir / "ui" / "button.WAV", 0.25);
  testwav::Write(dir / "broken.wav", "not a sound");
  testwav::Write(dir / "readme.txt", "not a sound either");

  // Two of four: the subfolder and the upper-case extension are accepted, the unreadable .wav is
  // logged and left out, and the .txt is not counted.
  EXPECT_EQ(audio.LoadClips(dir), 2);
  EXPECT_EQ(audio.clips().names(), (std::vector<std::string>{"button", "gamePlay"}));
  ASSERT_TRUE(audio.Clip("gamePlay"));
  EXPECT_NEAR(audio.Clip("gamePlay")->length(), 1.0f, 1e-6);
  EXPECT_NEAR(audio.Clip("button")->length(), 0.25f, 1e-6);
  EXPECT_TRUE(Log::Contains("broken.wav"));
}

TEST_F(AudioClipsTest, SecondFileOfATakenNameIsSkipped) {
  testwav::WriteSeconds(dir / "a" / "click.wav", 0.5);
  testwav::WriteSeconds(dir / "b" / "click.wav", 0.25);
  EXPECT_EQ(audio.LoadClips(dir), 1);
  EXPECT_NEAR(audio.Clip("click")->length(), 0.5f, 1e-6);  // sorted paths: a/ comes first
  EXPECT_TRUE(Log::Contains("already loaded"));
}

TEST_F(AudioClipsTest, MissingNameIsNullAndLoggedOnce) {
  testwav::WriteSeconds(dir / "click.wav", 0.5);
  audio.LoadClips(dir);
  EXPECT_EQ(audio.Clip("nope"), nullptr);
  EXPECT_EQ(audio.Clip("nope"), nullptr);
  int lines = 0;
  for (const auto& l : Log::Lines()) lines += l.find("'nope'") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(AudioClipsTest, MissingFolderLoadsNothing) {
  EXPECT_EQ(audio.LoadClips(dir / "absent"), 0);
  EXPECT_TRUE(Log::Contains("no folder"));
}

TEST_F(AudioClipsTest, ClipsMoveToANewBackend) {
  testwav::WriteSeconds(dir / "click.wav", 0.5);
  audio.LoadClips(dir);
  auto next = std::make_unique<SilentAudioBackend>();
  // Ownership moves into the audio system on the next line, so a plain pointer is kept for reading
  // the records afterwards.
  SilentAudioBackend* fresh = next.get();
  audio.SetBackend(std::move(next));
  Object* o = world.CreateObject("speaker");
  auto* source = o->AddComponent<AudioSource>();
  source->PlayOneShot(audio.Clip("click"));
  EXPECT_EQ(fresh->PlayedClips(), (std::vector<std::string>{"click"}));
}

}  // namespace
