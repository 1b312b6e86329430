/*
 * Checks the path from a settings slider to what it steers: a linear volume becomes decibels in
 * the mixer, the sensitivity reaches the player, and the value is stored in PlayerPrefs. Build
 * puts the handler into a small scene and lets it start. The handler takes its first values from
 * the preferences, so a test that wants saved ones must write them before calling Build. The last
 * test calls the decibel conversion directly and needs no world.
 */
#include "app/GameSettingHandler.h"

#include "app/AudioManager.h"
#include "app/ShellFixture.h"
#include "content/LastingServices.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "player/PlayerController.h"

namespace game::testing {
namespace {

using engine::PlayerPrefs;
using engine::ui::Slider;
using engine::ui::UIBuilder;

// The settings panel as the scenes build it: the sound service, three sliders with ranges
// the handler must replace, and a player to turn.
class GameSettingHandlerTest : public ShellFixture {
 protected:
  void Build() {
    MakeAudioManager(*world);
    engine::Object* canvas = UIBuilder::Canvas(*world, "Canvas");
    engine::Object* panel = UIBuilder::Element(canvas, "SettingPanel", engine::ui::RectSpec::Fill())->object();
    auto slider = [panel](const char* name) {
      return UIBuilder::MakeSlider(panel, name, engine::ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {400, 40}), 0, 1, 0.5f,
                                   engine::Color::White());
    };
    player = world->CreateObject("Player")->AddComponent<PlayerController>();
    handler = canvas->AddComponent<GameSettingHandler>();
    handler->settingPanel = panel;
    handler->soundSlider = slider("Sound");
    handler->musicSlider = slider("Music");
    handler->sensitivitySlider = slider("Sensitivity");
    handler->playerController = player;
    // Hidden before the first step, so the handler has to set up its sliders and levels while the
    // panel is closed.
    panel->SetActive(false);
    Step();
  }
  float Db(const char* parameter) {
    // Far above the levels expected here, so a parameter the mixer does not know also fails the
    // caller's comparison.
    float db = 1000;
    EXPECT_TRUE(world->System<engine::AudioSystem>().mixer().GetFloat(parameter, db));
    return db;
  }

  GameSettingHandler* handler = nullptr;
  PlayerController* player = nullptr;
};

TEST_F(GameSettingHandlerTest, FirstStartSetsTheDefaultLevelsRangesAndSensitivity) {
  Build();
  // The defaults in decibels: 20 log10(0.25) is -12.04 for the music and 20 log10(0.75) is -2.50
  // for the sound.
  EXPECT_NEAR(Db("MixerBg"), -12.04f, 0.01f);
  EXPECT_NEAR(Db("MixerSfx"), -2.50f, 0.01f);
  struct Range {
    Slider* slider;
    float min, max, value;
  };
  const Range ranges[] = {{handler->soundSlider.get(), 0, 1.5f, 0.75f},
                          {handler->musicSlider.get(), 0, 1.5f, 0.25f},
                          {handler->sensitivitySlider.get(), 30, 80, 50}};
  for (const Range& r : ranges) {
    EXPECT_FLOAT_EQ(r.slider->minValue(), r.min);
    EXPECT_FLOAT_EQ(r.slider->maxValue(), r.max);
    EXPECT_FLOAT_EQ(r.slider->value(), r.value);
  }
  EXPECT_FLOAT_EQ(player->mouseSensetivity, 50);
  // The audio sources carry the linear slider value, while the mixer parameters above hold the
  // same levels in decibels.
  EXPECT_FLOAT_EQ(AudioManager::instance->bgAudioSource->volume, 0.25f);
  EXPECT_FLOAT_EQ(AudioManager::instance->oneShotSource->volume, 0.75f);
  // Starting writes nothing: the defaults stay defaults until the player moves a slider.
  EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::SoundValue));
}

TEST_F(GameSettingHandlerTest, SlidersApplyAndSaveAtOnceWithSilenceAtTheMixerFloor) {
  Build();
  struct Move {
    const char* pref;
    float value;
    const char* parameter;
    float db;
  };
  // The rows run in order on one handler. Each differs from the value its slider holds at that
  // moment (sound 0.75, 0, 1.5; music 0.25, 0, 1, 0.5), so each is a real change. The music ends
  // at 0.5, which the reload at the end of the test relies on.
  const Move moves[] = {
      {PrefKeys::SoundValue, 0, "MixerSfx", engine::AudioMixer::kMinDb},
      {PrefKeys::MusicValue, 0, "MixerBg", engine::AudioMixer::kMinDb},
      {PrefKeys::SoundValue, 1.5f, "MixerSfx", 3.52f},
      {PrefKeys::MusicValue, 1.0f, "MixerBg", 0},
      {PrefKeys::MusicValue, 0.5f, "MixerBg", -6.02f},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(std::string(m.pref) + " " + std::to_string(m.value));
    // The cast to std::string makes this a comparison of the texts, not of two addresses.
    Slider* slider = std::string(m.pref) == PrefKeys::SoundValue ? handler->soundSlider.get() : handler->musicSlider.get();
    slider->SetValue(m.value);
    EXPECT_NEAR(Db(m.parameter), m.db, 0.01f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(m.pref, -1), m.value);
  }
  handler->sensitivitySlider->SetValue(95);  // past the top: held at 80
  EXPECT_FLOAT_EQ(player->mouseSensetivity, 80);
  // What is stored is the held value 80, not the 95 that was asked for.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::SensitivityValue, -1), 80);
  EXPECT_TRUE(PlayerPrefs::Save());
  // Reloading after the save means the music value read next has to come from what was saved.
  PlayerPrefs::Reload();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PrefKeys::MusicValue, -1), 0.5f);
}

TEST_F(GameSettingHandlerTest, TheNextSceneStartsAtTheSavedValuesAndSilenceStaysSilent) {
  // A saved 0 is a real choice and must not be taken for a missing value: the default of 0.75
  // would give -2.50 dB in place of the floor.
  PlayerPrefs::SetFloat(PrefKeys::SoundValue, 0);
  PlayerPrefs::SetFloat(PrefKeys::MusicValue, 1.2f);
  PlayerPrefs::SetFloat(PrefKeys::SensitivityValue, 35);
  Build();
  EXPECT_FLOAT_EQ(Db("MixerSfx"), engine::AudioMixer::kMinDb);
  // 20 log10(1.2) is 1.58, so a saved volume above 1 is boosted, not cut back to 0 dB.
  EXPECT_NEAR(Db("MixerBg"), 1.58f, 0.01f);
  EXPECT_FLOAT_EQ(handler->soundSlider->value(), 0);
  EXPECT_FLOAT_EQ(handler->musicSlider->value(), 1.2f);
  EXPECT_FLOAT_EQ(player->mouseSensetivity, 35);
}

TEST_F(GameSettingHandlerTest, OpensAndClosesThePanelAndItsAddresses) {
  Build();
  std::vector<std::string> opened;
  engine::UrlOpener::SetHook([&opened](const std::string& url) { opened.push_back(url); });
  handler->privacyLink = "https://example.org/privacy";
  handler->supportLink = "";
  handler->OnClickOpenSetting();
  EXPECT_TRUE(handler->settingPanel->activeSelf());
  handler->OpenPrivacyPolicy();
  handler->OpenSupportForum();  // no address set: nothing opens
  handler->OnClickCloseSetting();
  EXPECT_FALSE(handler->settingPanel->activeSelf());
  // The hook holds a reference to the local list, so it has to go before the test returns.
  engine::UrlOpener::SetHook({});
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST(GameSettingVolumes, DecibelsOfAVolumeStayWithinTheMixer) {
  struct Case {
    float volume, db;
  };
  // 20 log10(v), worked out by hand; silence (and anything below it) is the floor.
  const Case cases[] = {{0, -80}, {-0.5f, -80}, {0.25f, -12.04f}, {0.75f, -2.50f}, {1, 0}, {1.5f, 3.52f}};
  for (const Case& c : cases) EXPECT_NEAR(GameSettingHandler::VolumeToDecibels(c.volume), c.db, 0.01f) << c.volume;
}

}  // namespace
}  // namespace game::testing
