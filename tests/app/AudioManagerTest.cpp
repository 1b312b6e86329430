/*
 * Checks the shared sound player: one lasting instance that loops the background music and plays
 * effects on top of it. The tests create it in a test world, step frames so that playback begins,
 * and then read the audio records to see which clips were started and how often. Clips and saved
 * volumes are taken up around its creation, so a test that changes them does so before calling
 * MakeFirst.
 */
#include "app/AudioManager.h"

#include <cmath>

#include "app/ShellFixture.h"
#include "content/LastingServices.h"
#include "data/PrefKeys.h"
#include "engine/audio/AudioSource.h"

namespace game::testing {
namespace {

using engine::AudioRecord;

class AudioManagerTest : public ShellFixture {
 protected:
  AudioManager* MakeFirst() {
    MakeAudioManager(*world);
    return AudioManager::instance;
  }
  // Counts the starts of a clip. Music that was paused and resumed adds no record, which is how
  // the tests tell resuming from restarting.
  int PlaysOf(const std::string& clip) {
    int n = 0;
    for (const auto& r : Audio().Records(AudioRecord::Kind::Play)) n += r.clip == clip;
    return n;
  }
};

TEST_F(AudioManagerTest, FirstOneStartsTheGameplayMusicLoopingAndSurvivesSceneLoads) {
  // This scene has no sound player of its own, so the one found after the load can only be the
  // first.
  world->scenes().Register(0, "A", [](engine::World& w) { w.CreateObject("Thing"); });
  AudioManager* first = MakeFirst();
  ASSERT_NE(first, nullptr);
  Step();
  ASSERT_TRUE(first->bgAudioSource);
  EXPECT_TRUE(first->bgAudioSource->isPlaying());
  EXPECT_EQ(first->bgAudioSource->clip, first->gamePlayClip);
  const auto plays = Audio().Records(AudioRecord::Kind::Play);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "music_gameplay");
  EXPECT_TRUE(plays[0].loop);

  world->scenes().LoadScene(0);
  Step(2);
  EXPECT_EQ(AudioManager::instance, first);
  EXPECT_TRUE(first->bgAudioSource->isPlaying());
}

TEST_F(AudioManagerTest, SecondCopyRemovesItselfAndPlaysNothing) {
  AudioManager* first = MakeFirst();
  engine::Object* copy = MakeAudioManager(*world);
  // Gives the surplus copy time to be removed before the objects are counted.
  Step(2);
  EXPECT_EQ(AudioManager::instance, first);
  EXPECT_EQ(world->FindObjectsOfType<AudioManager>(true).size(), 1u);
  EXPECT_EQ(world->FindAll("AudioManager").size(), 1u);
  (void)copy;
  // The copy must not have started the music a second time before it went.
  EXPECT_EQ(PlaysOf("music_gameplay"), 1);
}

TEST_F(AudioManagerTest, EffectsPlayOnceOnTopOfTheMusic) {
  AudioManager* audio = MakeFirst();
  Step();
  audio->PlaySFXClip(audio->coinButtonClip);
  audio->PlaySFXClip(audio->billSuccessClip);
  Step();
  EXPECT_EQ(PlaysOf("coin"), 1);
  EXPECT_EQ(PlaysOf("cash_register"), 1);
  EXPECT_EQ(audio->oneShotSource->oneShotCount(), 2);
  EXPECT_TRUE(audio->bgAudioSource->isPlaying());
  for (const auto& r : Audio().Records(AudioRecord::Kind::Play))
    if (r.clip == "coin") {
      EXPECT_FALSE(r.loop);
    }
}

// Asking for the clip already playing changes nothing, while another clip replaces it. Pausing
// keeps the position, so the music goes on from heldAt even though a second passes in between.
TEST_F(AudioManagerTest, MusicSwitchesOnlyToAnotherClipAndHoldsForPause) {
  AudioManager* audio = MakeFirst();
  Step();
  audio->PlayBgMusic(audio->gamePlayClip);  // already on it: goes on, not restarted
  Step();
  EXPECT_EQ(PlaysOf("music_gameplay"), 1);

  audio->PlayBgMusic(audio->maiMenuClip);
  Step();
  EXPECT_EQ(PlaysOf("music_menu"), 1);
  EXPECT_EQ(audio->bgAudioSource->clip, audio->maiMenuClip);

  audio->BgMusicStatus(false);
  EXPECT_FALSE(audio->bgAudioSource->isPlaying());
  const float heldAt = audio->bgAudioSource->time();
  StepSeconds(1);
  audio->BgMusicStatus(true);
  EXPECT_TRUE(audio->bgAudioSource->isPlaying());
  EXPECT_NEAR(audio->bgAudioSource->time(), heldAt, 0.05f);  // resumed, not restarted
  EXPECT_EQ(PlaysOf("music_menu"), 1);
}

TEST_F(AudioManagerTest, MissingClipsAreIgnored) {
  // An assets folder whose sound folder lacks every clip.
  std::filesystem::create_directories(temp / "assets" / "sounds");
  // The clips are looked up while the player is being built, so the folder without sounds has to
  // be in place before MakeFirst and can be withdrawn right after it.
  engine::AppPaths::SetAssetsFolder(temp / "assets");
  AudioManager* audio = MakeFirst();
  engine::AppPaths::SetAssetsFolder({});
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->coinButtonClip, nullptr);
  Step();
  audio->PlaySFXClip(audio->coinButtonClip);
  // A null clip must be harmless in each of these calls, for effects as well as for music.
  audio->PlaySFXClip(nullptr);
  audio->PlayBgMusic(audio->maiMenuClip);
  audio->BgMusicStatus(true);
  Step();
  EXPECT_TRUE(Audio().Records(AudioRecord::Kind::Play).empty());
  EXPECT_EQ(audio->oneShotSource->oneShotCount(), 0);
}

TEST_F(AudioManagerTest, StartsAtTheSavedVolumes) {
  // Stored before the player exists, because it reads the saved volumes when it starts.
  engine::PlayerPrefs::SetFloat(PrefKeys::MusicValue, 0.5f);
  MakeFirst();
  Step();
  auto& mixer = world->System<engine::AudioSystem>().mixer();
  float music = 0, effects = 0;
  ASSERT_TRUE(mixer.GetFloat("MixerBg", music));
  ASSERT_TRUE(mixer.GetFloat("MixerSfx", effects));
  // The mixer works in decibels, 20 times the base-ten logarithm of the slider value: 0.5 gives
  // -6.02 and 0.75 gives -2.50.
  EXPECT_NEAR(music, -6.02f, 0.01f);
  EXPECT_NEAR(effects, -2.50f, 0.01f);  // the default 0.75
}

}  // namespace
}  // namespace game::testing
