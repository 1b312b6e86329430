/*
 * Exercises the SDL_mixer backend in three ways: directly through Open, LoadClip and Play,
 * installed in a World behind its AudioSystem, and through its static sample functions, which need
 * no device. The fixture selects SDL's dummy driver and writes one good and one broken WAV into a
 * folder named after the running test. Loudness is measured at the device end: a post-mix callback
 * raises a shared peak and counts mixes, and the test thread waits on that count before it reads
 * the peak.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/TestWav.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/audio/SilentAudioBackend.h"
#include "render/audio/SdlMixerAudioBackend.h"

using render::SdlMixerAudioBackend;

namespace {

// Runs on SDL's dummy audio driver, so no sound device is needed.
class SdlMixerAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when its audio starts, so it has to be set before a test calls Open.
    // The 1 overwrites a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir = testwav::FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    testwav::WriteSeconds(dir / "music.wav", 1.0);
    testwav::Write(dir / "broken.wav", "RIFF but nothing after it");
  }
  std::filesystem::path dir;
};

TEST_F(SdlMixerAudioBackendTest, PlaysStopsAndPausesVoices) {
  std::string error;
  auto backend = SdlMixerAudioBackend::Open(error);
  ASSERT_TRUE(backend) << error;
  std::string second;
  EXPECT_FALSE(SdlMixerAudioBackend::Open(second));  // one device at a time

  engine::LoadedClip clip;
  ASSERT_TRUE(backend->LoadClip(dir / "music.wav", "music", clip, error)) << error;
  EXPECT_NEAR(clip.length, 1.0f, 1e-3);  // resampled to the device rate, same length
  // The clip loaded above is passed in again. A failed load has to leave its handle alone, because
  // the Play calls below still use it.
  EXPECT_FALSE(backend->LoadClip(dir / "broken.wav", "broken", clip, error));
  EXPECT_FALSE(error.empty());

  const int a = backend->Play({clip.handle, 0.5f, 0, 1, true});
  const int b = backend->Play({clip.handle, 1.5f, -1, 2, false});
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(backend->IsPlaying(a));
  backend->Pause(a);
  EXPECT_TRUE(backend->IsPlaying(a));  // held, not ended
  backend->Stop(a);
  EXPECT_FALSE(backend->IsPlaying(a));
  backend->Stop(a);  // a second stop of an ended voice does nothing
  // Stopping the first voice twice must not reach the second one.
  EXPECT_TRUE(backend->IsPlaying(b));
  EXPECT_EQ(backend->Play({999, 1, 0, 1, false}), -1);  // unknown clip
  backend->UnloadClip(clip.handle);
  EXPECT_FALSE(backend->IsPlaying(b));  // unloading halts what reads the clip
}

// The loudest sample the device mixed since the last reset.
std::atomic<int> g_peak{0};
// Counts the callback's runs, so that the test thread can tell fresh mixes from old ones.
std::atomic<int> g_mixes{0};
// SDL calls this on its audio thread, hence the atomics. The length is in bytes, so half of it is
// the number of 16-bit samples. Each sample is widened to int before abs, as -32768 has no
// positive counterpart in 16 bits.
void CapturePeak(void*, Uint8* stream, int length) {
  const auto* s = reinterpret_cast<const int16_t*>(stream);
  int peak = g_peak.load();
  for (int i = 0; i < length / 2; ++i) peak = std::max(peak, std::abs(int(s[i])));
  g_peak.store(peak);
  ++g_mixes;
}
// Waits for a few fresh mixes (the dummy driver mixes in real time) and returns their peak.
int MixedPeak() {
  // Gives up after 300 waits of 10 ms, about 3 seconds, so a stalled device ends in a failed
  // expectation and not in a hang.
  auto waitMixes = [](int n) {
    const int start = g_mixes.load();
    for (int t = 0; t < 300 && g_mixes.load() < start + n; ++t) SDL_Delay(10);
  };
  // Two mixes go by before the reset, so that sound mixed before the last gain change or stop does
  // not count towards the new peak.
  waitMixes(2);
  g_peak = 0;
  waitMixes(3);
  return g_peak.load();
}

TEST_F(SdlMixerAudioBackendTest, DeviceOutputFollowsGainAboveAndBelowOne) {
  std::string error;
  auto backend = SdlMixerAudioBackend::Open(error);
  ASSERT_TRUE(backend) << error;
  // A steady level of 10000, so the peak shows the gain.
  testwav::Write(dir / "level.wav", testwav::Bytes({1, 1, 8000, 16, 10000.0 / 32767}, 8000));
  engine::LoadedClip clip;
  ASSERT_TRUE(backend->LoadClip(dir / "level.wav", "level", clip, error)) << error;
  Mix_SetPostMix(CapturePeak, nullptr);
  const int voice = backend->Play({clip.handle, 0.5f, 0, 1, true});
  EXPECT_NEAR(MixedPeak(), 5000, 200);
  backend->SetGain(voice, 2.0f, 0);
  // 10000 x 2 is 20000, still below 32767, so the doubled level shows without clipping.
  EXPECT_NEAR(MixedPeak(), 20000, 600);
  backend->Stop(voice);
  EXPECT_LT(MixedPeak(), 50);
  // The callback belongs to SDL_mixer as a whole and not to this backend, so it is taken off again
  // here.
  Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(SdlMixerAudioBackendTest, ManyVoicesGrowTheChannels) {
  std::string error;
  auto backend = SdlMixerAudioBackend::Open(error);
  ASSERT_TRUE(backend) << error;
  engine::LoadedClip clip;
  ASSERT_TRUE(backend->LoadClip(dir / "music.wav", "music", clip, error));
  std::vector<int> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(backend->Play({clip.handle, 1, 0, 1, true}));
  // Checked after the last start: growing past SDL_mixer's 8 default channels must not cut off
  // voices that already play.
  for (int v : voices) EXPECT_TRUE(backend->IsPlaying(v));
  EXPECT_GE(backend->channelCount(), 40);
}

TEST_F(SdlMixerAudioBackendTest, InstalledInAWorldPlaysTheSameClips) {
  engine::World world;
  auto& audio = world.System<engine::AudioSystem>();
  // The clips are loaded before the backend is swapped in, so the install has to make them
  // playable on the new one.
  audio.LoadClips(dir);
  ASSERT_TRUE(render::InstallSdlMixerAudio(world));
  EXPECT_STREQ(audio.backend().name(), "SDL_mixer");
  auto* source = world.CreateObject("music")->AddComponent<engine::AudioSource>();
  source->clip = audio.Clip("music");
  source->loop = true;
  source->Play();
  world.Step(0.02f);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(SdlMixerAudioBackendTest, WithoutADeviceTheWorldStaysSilentAfterOneLogLine) {
  // SDL knows no driver of this name, so opening the device fails even on a machine with sound.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::Log::Clear();
  engine::World world;
  auto& audio = world.System<engine::AudioSystem>();
  EXPECT_FALSE(render::InstallSdlMixerAudio(world));
  EXPECT_NE(audio.silentBackend(), nullptr);
  int lines = 0;
  for (const auto& l : engine::Log::Lines()) lines += l.find("audio") != std::string::npos;
  EXPECT_EQ(lines, 1);
  std::string error;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(SdlMixerAudioBackend::Open(error)) << error;  // the failed attempt left nothing open
}

struct GainCase {
  int16_t in;
  float gain;
  int16_t out;
};

TEST(SdlMixerSamplesTest, GainScalesAndClipsAtFullScale) {
  // 1000 x 0.5 is 500 and 20000 x 1.5 is 30000, which fits. 30000 x 1.5 would be 45000 and is held
  // at 32767; the negative case is held at -32768.
  const GainCase cases[] = {{1000, 0.5f, 500}, {1000, 0, 0}, {20000, 1.5f, 30000}, {30000, 1.5f, 32767},
                            {-30000, 1.5f, -32768}};
  for (const auto& c : cases) {
    int16_t s[2] = {c.in, c.in};
    SdlMixerAudioBackend::ApplyGain(s, 1, c.gain, c.gain);
    EXPECT_EQ(s[0], c.out) << c.in << " x " << c.gain;
  }
  float left = 0, right = 0;
  SdlMixerAudioBackend::PanGains(0.8f, 1, left, right);
  EXPECT_FLOAT_EQ(left, 0);
  EXPECT_FLOAT_EQ(right, 0.8f);
  // The side panned towards keeps the full gain and the other fades: at -0.5 the right gets 0.8 x
  // (1 - 0.5) = 0.4.
  SdlMixerAudioBackend::PanGains(0.8f, -0.5f, left, right);
  EXPECT_FLOAT_EQ(left, 0.8f);
  EXPECT_FLOAT_EQ(right, 0.4f);
}

TEST(SdlMixerSamplesTest, ResampleChangesLengthByThePitch) {
  std::vector<int16_t> ramp;  // stereo: left rises, right falls
  for (int i = 0; i < 100; ++i) {
    ramp.push_back(static_cast<int16_t>(i * 10));
    ramp.push_back(static_cast<int16_t>(-i * 10));
  }
  // Pitch 2 reads two source frames per output frame: 100 frames become 50, or 100 samples in
  // stereo. Index 2 is the left sample of the second frame, taken from source frame 2, which holds
  // 20.
  const auto fast = SdlMixerAudioBackend::Resample(ramp.data(), 100, 2, 2.0f);
  ASSERT_EQ(fast.size(), 100u);  // 50 frames
  EXPECT_EQ(fast[2], 20);
  EXPECT_EQ(fast[3], -20);
  const auto slow = SdlMixerAudioBackend::Resample(ramp.data(), 100, 2, 0.5f);
  ASSERT_EQ(slow.size(), 400u);
  EXPECT_EQ(slow[2], 5);  // halfway between the first two frames
  EXPECT_TRUE(SdlMixerAudioBackend::Resample(ramp.data(), 0, 2, 1.0f).empty());
}

}  // namespace
