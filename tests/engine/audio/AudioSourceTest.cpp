/*
 * Drives AudioSource components in a small world and checks what reaches the back end. Sources
 * start clips through Play, PlayOneShot, PlayClipAtPoint or activation; stepping the world then
 * advances their time and passes on changed gains. The silent back end keeps a list of records
 * (play, stop, pause, resume, gain), and most checks read that list or a voice's current gain.
 * Since nothing is audible, time passes only through Steps, so clip ends can be predicted to the
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/TestWav.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

using Kind = AudioRecord::Kind;

// A world with two clips: "music" (1 s) and "click" (0.25 s), and the silent back end.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    const auto dir = testwav::FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    testwav::WriteSeconds(dir / "music.wav", 1.0);
    testwav::WriteSeconds(dir / "click.wav", 0.25);
    // A failed assertion in SetUp makes the test framework skip the test body, so no test runs
    // with missing clips or a null silent pointer.
    ASSERT_EQ(audio.LoadClips(dir), 2);
    silent = audio.silentBackend();
    ASSERT_NE(silent, nullptr);
  }
  AudioSource* Source(const std::string& name, const std::string& group = "") {
    auto* s = world.CreateObject(name)->AddComponent<AudioSource>();
    s->outputAudioMixerGroup = group;
    return s;
  }
  // Advances n frames of dt seconds each; at the default, ten frames are one second.
  void Steps(int n, float dt = 0.1f) { engine::testing::StepFrames(world, n, dt); }
  int Count(Kind kind, const std::string& clip) const {
    int n = 0;
    // The comparison yields a bool, which adds 1 for a matching record and 0 otherwise.
    for (const auto& r : silent->records()) n += r.kind == kind && r.clip == clip;
    return n;
  }

  World world;
  AudioSystem& audio = world.System<AudioSystem>();
  SilentAudioBackend* silent = nullptr;
};

TEST_F(AudioSourceTest, RecordsClipGainAndTimeAndTheMixerDecibels) {
  audio.mixer().SetFloat("MixerBg", 20 * std::log10(0.25f));
  audio.mixer().SetFloat("MixerSfx", 20 * std::log10(0.75f));
  AudioSource* music = Source("music", "Music");
  music->clip = audio.Clip("music");
  music->volume = 0.5f;
  // Three frames of 0.1 s pass before Play, so the record must carry the time 0.3 and not 0.
  Steps(3);
  music->Play();
  Steps(1);

  const auto plays = silent->Records(Kind::Play);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "music");
  EXPECT_NEAR(plays[0].gain, 0.5f * 0.25f, 1e-5);  // volume times the music bus
  EXPECT_NEAR(plays[0].time, 0.3, 1e-6);
  EXPECT_NEAR(silent->MixerDecibels("MixerBg"), -12.0412f, 1e-3);
  EXPECT_NEAR(silent->MixerDecibels("MixerSfx"), -2.4988f, 1e-3);
}

TEST_F(AudioSourceTest, PlayingVoicesFollowVolumeMuteAndMixer) {
  AudioSource* music = Source("music", "Music");
  music->clip = audio.Clip("music");
  music->loop = true;
  music->Play();
  // The voice number is taken from the newest Play record, so it must be read before anything else
  // starts playing.
  const int voice = silent->Records(Kind::Play).back().voice;
  Steps(1);
  EXPECT_FLOAT_EQ(silent->VoiceGain(voice), 1.0f);

  // -6.0206 dB halves the gain. The volume of 0.5 set next multiplies with it, giving 0.25. Each
  // change is followed by one step, after which the running voice is expected to have the new
  // gain.
  audio.mixer().SetFloat("MixerBg", -6.0206f);
  Steps(1);
  EXPECT_NEAR(silent->VoiceGain(voice), 0.5f, 1e-4);
  music->volume = 0.5f;  // as a fade-out tween writes it
  Steps(1);
  EXPECT_NEAR(silent->VoiceGain(voice), 0.25f, 1e-4);
  music->mute = true;
  Steps(1);
  EXPECT_FLOAT_EQ(silent->VoiceGain(voice), 0.0f);
  EXPECT_TRUE(music->isPlaying());  // muted sources play on
  audio.mixer().SetFloat("MixerBg", -std::numeric_limits<float>::infinity());
  music->mute = false;
  Steps(1);
  EXPECT_FLOAT_EQ(silent->VoiceGain(voice), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsDoNotStopTheLoopingMusic) {
  AudioSource* music = Source("music", "Music");
  AudioSource* effects = Source("effects", "SFX");
  music->clip = audio.Clip("music");
  music->loop = true;
  music->Play();
  music->PlayOneShot(audio.Clip("click"));
  effects->PlayOneShot(audio.Clip("click"), 0.5f);
  effects->PlayOneShot(audio.Clip("click"), 0.5f);  // overlaps the first
  EXPECT_EQ(effects->oneShotCount(), 2);
  EXPECT_NEAR(silent->Records(Kind::Play).back().gain, 0.5f, 1e-6);

  Steps(25);  // 2.5 s: the music has looped twice, the clicks are long over
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(Count(Kind::Stop, "music"), 0);
  // Wrapping round is not a new start: 2.5 s into a 1 s clip there is still one Play record, and
  // the position is 2.5 - 2 = 0.5 s.
  EXPECT_EQ(Count(Kind::Play, "music"), 1);
  EXPECT_EQ(music->oneShotCount(), 0);
  EXPECT_EQ(effects->oneShotCount(), 0);
  EXPECT_NEAR(music->time(), 0.5f, 1e-4);
}

struct LengthCase {
  float pitch;
  bool gameTime;
  float timeScale;
  int framesPlaying;  // frames of 0.1 s after which it still plays; one more ends it
};

// The number of frames to the end is clip length / pitch / 0.1 s, and the table holds one less. At
// pitch 0.5 the 1 s clip lasts 2 s, or 20 frames, so it still plays after 19. In game time at
// scale 0.5 each frame advances the clip by only 0.05 s, which again makes 20.
TEST_F(AudioSourceTest, IsPlayingEndsAfterTheClipLengthAtItsPitch) {
  const LengthCase cases[] = {
      {1, false, 1, 9},   // 1 s clip
      {2, false, 1, 4},   // twice as fast: 0.5 s
      {0.5f, false, 1, 19},
      {1, false, 0.5f, 9},  // real time: the time scale does not matter
      {1, true, 0.5f, 19},  // game time at half speed: 2 s
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << " gameTime " << c.gameTime << " scale " << c.timeScale);
    world.time().timeScale = c.timeScale;
    AudioSource* s = Source("s");
    s->clip = audio.Clip("music");
    s->pitch = c.pitch;
    s->useGameTime = c.gameTime;
    s->Play();
    Steps(c.framesPlaying);
    EXPECT_TRUE(s->isPlaying());
    Steps(1);
    EXPECT_FALSE(s->isPlaying());
    // The back end's voice must have ended as well, not just the source's own flag.
    EXPECT_FALSE(silent->IsPlaying(silent->Records(Kind::Play).back().voice));
    world.DestroyImmediate(s->object());
  }
}

// With the time scale at 0, the real-time source runs through its 0.25 s click during the five
// frames, while the game-time one stands still. A source held this way still reports isPlaying,
// unlike one stopped by Pause().
TEST_F(AudioSourceTest, GamePauseHoldsGameTimeSourcesOnly) {
  AudioSource* game = Source("game");
  AudioSource* real = Source("real");
  game->clip = real->clip = audio.Clip("click");
  game->useGameTime = true;
  game->Play();
  real->Play();
  world.time().timeScale = 0;
  Steps(5);
  EXPECT_TRUE(game->isPlaying());
  EXPECT_FALSE(real->isPlaying());
  // One record for five held frames: the pause is sent when the state changes, not on each frame.
  EXPECT_EQ(Count(Kind::Pause, "click"), 1);
  world.time().timeScale = 1;
  // No clip time passed during the hold, so two frames reach 0.2 s of the 0.25 s click and the
  // third goes past its end.
  Steps(2);
  EXPECT_EQ(Count(Kind::Resume, "click"), 1);
  EXPECT_TRUE(game->isPlaying());
  Steps(1);
  EXPECT_FALSE(game->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopEndsEverything) {
  AudioSource* s = Source("s");
  s->clip = audio.Clip("music");
  s->Play();
  s->PlayOneShot(audio.Clip("click"));
  Steps(1);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  // Two seconds would be enough to finish both sounds if either kept running.
  Steps(20);
  EXPECT_NEAR(s->time(), 0.1f, 1e-4);
  EXPECT_EQ(s->oneShotCount(), 1);  // the 0.25 s click is held too
  s->UnPause();
  // Both continue from 0.1 s and reach 0.3 s, which is past the end of the 0.25 s one-shot but
  // well inside the 1 s clip.
  Steps(2);
  EXPECT_NEAR(s->time(), 0.3f, 1e-4);
  EXPECT_EQ(s->oneShotCount(), 0);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Count(Kind::Stop, "music"), 1);
}

// Two bad one-shots and a Play without a clip share a single line naming the object, so a repeated
// mistake does not flood the log.
TEST_F(AudioSourceTest, MissingClipIsIgnoredWithOneLogLine) {
  AudioSource* s = Source("speaker");
  s->Play();
  s->PlayOneShot(nullptr);
  s->PlayOneShot(audio.Clip("absent"));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(silent->playCount(), 0);
  int lines = 0;
  for (const auto& l : Log::Lines()) lines += l.find("'speaker'") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(AudioSourceTest, DeactivationStopsAndPlayOnAwakeStartsAgain) {
  AudioSource* s = Source("ambience");
  s->clip = audio.Clip("music");
  s->loop = true;
  s->playOnAwake = true;
  // The clip and playOnAwake were set after the component was added, so the object is switched off
  // and on to make the source start by itself. Nothing plays yet at this point, so no Stop is
  // recorded, and the count of 1 below belongs to the later deactivation.
  s->object()->SetActive(false);
  s->object()->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  s->object()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Count(Kind::Stop, "music"), 1);
  s->Play();  // a disabled source stays quiet
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Count(Kind::Play, "music"), 1);
}

// Each instance gets a voice of its own, while the template they come from stays silent and is not
// counted among the sources.
TEST_F(AudioSourceTest, CopiesStartSilentAndPlayOnTheirOwn) {
  Object* tpl = world.CreateTemplate("Customer");
  auto* voice = tpl->AddComponent<AudioSource>();
  voice->clip = audio.Clip("music");
  voice->loop = true;
  voice->playOnAwake = true;
  Object* a = world.Instantiate(tpl);
  Object* b = world.Instantiate(tpl);
  EXPECT_TRUE(a->GetComponent<AudioSource>()->isPlaying());
  EXPECT_TRUE(b->GetComponent<AudioSource>()->isPlaying());
  EXPECT_FALSE(voice->isPlaying());
  EXPECT_EQ(silent->playCount(), 2);

  // A copy of a playing object does not share its voice.
  a->GetComponent<AudioSource>()->playOnAwake = false;
  // The original is playing at this moment. With playOnAwake off, the copy would be heard only if
  // it had taken over the playing state.
  Object* copy = world.Instantiate(a);
  EXPECT_FALSE(copy->GetComponent<AudioSource>()->isPlaying());
  world.Destroy(copy);
  world.Destroy(b);
  Steps(1);
  EXPECT_TRUE(a->GetComponent<AudioSource>()->isPlaying());
  EXPECT_EQ(Count(Kind::Stop, "music"), 1);  // b's voice only
  EXPECT_EQ(audio.sourceCount(), 1u);
}

// Gain falls as minDistance / distance: at 4 units it is 1 / 4 = 0.25. Past maxDistance it stops
// falling, so at 50 units it is 1 / 10 = 0.1 and not 1 / 50. Pan runs from 0 straight ahead to 1
// fully right.
TEST_F(AudioSourceTest, PositionalSourcesFallOffWithDistanceAndPan) {
  Object* ears = world.CreateObject("camera");
  ears->AddComponent<AudioListener>();
  AudioSource* s = Source("bin");
  s->clip = audio.Clip("music");
  s->loop = true;
  s->spatialBlend = 1;
  s->minDistance = 1;
  s->maxDistance = 10;
  s->transform()->SetPosition({4, 0, 0});  // to the listener's right
  s->Play();
  auto play = silent->Records(Kind::Play).back();
  EXPECT_NEAR(play.gain, 0.25f, 1e-5);
  EXPECT_NEAR(play.pan, 1.0f, 1e-5);

  s->transform()->SetPosition({0, 0, 50});  // ahead, past the far distance
  Steps(1);
  EXPECT_NEAR(silent->VoiceGain(play.voice), 0.1f, 1e-5);
  EXPECT_NEAR(silent->Records(Kind::Gain).back().pan, 0.0f, 1e-5);
  // A blend of 0 takes distance out altogether, so the source returns to full gain although it is
  // still 50 units away.
  s->spatialBlend = 0;
  Steps(1);
  EXPECT_NEAR(silent->VoiceGain(play.voice), 1.0f, 1e-5);
}

// The caller names no group, yet the SFX volume applies: 0.8 * 0.5 = 0.4. The helper object
// carrying the sound must be gone once the 0.25 s click is over, here within three frames.
TEST_F(AudioSourceTest, ClipAtPointPlaysOnEffectsAndCleansUp) {
  audio.mixer().SetFloat("MixerSfx", -6.0206f);
  AudioSource::PlayClipAtPoint(audio.Clip("click"), {1, 2, 3}, 0.8f);
  ASSERT_NE(world.Find("One shot audio"), nullptr);
  EXPECT_NEAR(silent->Records(Kind::Play).back().gain, 0.4f, 1e-4);
  Steps(3);
  EXPECT_EQ(world.Find("One shot audio"), nullptr);
  EXPECT_EQ(audio.sourceCount(), 0u);
}

TEST_F(AudioSourceTest, LoopingMusicMovesToANewBackend) {
  AudioSource* music = Source("music", "Music");
  music->clip = audio.Clip("music");
  music->loop = true;
  music->Play();
  auto next = std::make_unique<SilentAudioBackend>();
  SilentAudioBackend* fresh = next.get();
  // The loop has to start on the new back end without another Play call. From here on the checks
  // go through fresh, because silent still points at the back end that was replaced.
  audio.SetBackend(std::move(next));
  EXPECT_EQ(fresh->PlayedClips(), (std::vector<std::string>{"music"}));
  EXPECT_TRUE(music->isPlaying());
}

}  // namespace
