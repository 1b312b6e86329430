/*
 * Ties three sliders to the preference store, the audio mixer, the two audio sources and the
 * player's look speed. Start reads the saved values, applies them and then sets up the sliders;
 * after that each slider move goes through its own handler, which saves the value and applies it
 * the same way. The slider subscriptions last until the component is destroyed.
 */
#include "app/GameSettingHandler.h"

#include "app/AudioManager.h"
#include "app/ComfortSettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/UrlOpener.h"
#include "player/PlayerController.h"

namespace game {

using engine::PlayerPrefs;

// A volume of 1 gives 0 dB, 0.5 about -6 dB and 1.5 about +3.5 dB.
float GameSettingHandler::VolumeToDecibels(float volume) {
  // The mixer cannot hold minus infinity: silence is its floor.
  return engine::AudioMixer::LinearToDecibels(volume);
}

// Static, so the mixer can be set without a settings panel. It reads the fixed preference keys,
// while a panel reads the names in its own fields; the two agree as long as those fields keep
// their defaults.
void GameSettingHandler::ApplySavedVolumes(engine::AudioMixer& mixer) {
  mixer.SetFloat(kMusicParameter, VolumeToDecibels(PlayerPrefs::GetFloat(PrefKeys::MusicValue, PrefKeys::kMusicValueDefault)));
  mixer.SetFloat(kSfxParameter, VolumeToDecibels(PlayerPrefs::GetFloat(PrefKeys::SoundValue, PrefKeys::kSoundValueDefault)));
}

// Names every Ref member of the class; a new one has to be added here too.
void GameSettingHandler::VisitRefs(engine::RefVisitor& v) {
  v(settingPanel)(soundSlider)(soundAudioSource)(musicSlider)(musicAudioSource)(sensitivitySlider)(playerController);
}

void GameSettingHandler::Start() {
  // Comes before ApplyMusic and ApplySound, which set the volume of the sources taken here.
  TakeSources();
  // The comfort, display and control options too, so the scene plays as the player set it.
  ComfortSettings::ApplyAll(*object()->world());
  const float music = PlayerPrefs::GetFloat(musicSliderPref, PrefKeys::kMusicValueDefault);
  const float sound = PlayerPrefs::GetFloat(soundSliderPref, PrefKeys::kSoundValueDefault);
  const float sensitivity = PlayerPrefs::GetFloat(sensitivitySliderPref, PrefKeys::kSensitivityValueDefault);
  ApplyMusic(music);
  ApplySound(sound);
  ApplySensitivity(sensitivity);
  SetUpSlider(soundSlider.get(), minSoundValue, maxSoundValue, sound, &GameSettingHandler::OnSoundSliderChange);
  SetUpSlider(musicSlider.get(), minMusicValue, maxMusicValue, music, &GameSettingHandler::OnMusicSliderChange);
  SetUpSlider(sensitivitySlider.get(), minSensitivityValue, maxSensitivityValue, sensitivity,
              &GameSettingHandler::OnSensitvitySliderChange);
}

void GameSettingHandler::OnDestroy() { Unsubscribe(); }

void GameSettingHandler::Unsubscribe() {
  if (soundSlider) soundSlider->onValueChanged.Unsubscribe(soundSub_);
  if (musicSlider) musicSlider->onValueChanged.Unsubscribe(musicSub_);
  if (sensitivitySlider) sensitivitySlider->onValueChanged.Unsubscribe(sensitivitySub_);
  soundSub_ = musicSub_ = sensitivitySub_ = 0;
}

// Without an audio manager the two references keep what they had, and the Apply methods skip a
// source that is not set.
void GameSettingHandler::TakeSources() {
  AudioManager* audio = AudioManager::instance;
  if (!audio) return;
  soundAudioSource = audio->oneShotSource;
  musicAudioSource = audio->bgAudioSource;
}

// Null when the object has no world, so callers test the result before using it.
engine::AudioMixer* GameSettingHandler::Mixer() const {
  engine::World* world = object()->world();
  return world ? &world->System<engine::AudioSystem>().mixer() : nullptr;
}

void GameSettingHandler::SetUpSlider(engine::ui::Slider* slider, float min, float max, float value,
                                     void (GameSettingHandler::*handler)()) {
  // A panel may go without any of its sliders; the saved value has been applied by then all the
  // same.
  if (!slider) return;
  // The range first, so that the value is not clamped into the slider's old range.
  slider->SetMinValue(min);
  slider->SetMaxValue(max);
  // Set silently, since the value has just come from the store and needs no saving or applying
  // again.
  slider->SetValueWithoutNotify(value);
  // The callback holds a Ref and tests it, so a slider that outlives this component calls nothing.
  // The number passed in is ignored because the handlers read the slider themselves.
  const auto id = slider->onValueChanged.Subscribe([self = engine::Ref<GameSettingHandler>(this), handler](float) {
    if (self) (self.get()->*handler)();
  });
  // The id is filed by comparing the slider with the members. The last branch takes whatever is
  // left, so a fourth slider would need a branch of its own.
  if (slider == soundSlider.get()) soundSub_ = id;
  else if (slider == musicSlider.get()) musicSub_ = id;
  else sensitivitySub_ = id;
}

// The source volume follows the slider as well as the mixer (both at start and on every
// move), so that what the player hears while setting it is what the next scene plays.
void GameSettingHandler::ApplySound(float value) {
  if (engine::AudioMixer* mixer = Mixer()) mixer->SetFloat(kSfxParameter, VolumeToDecibels(value));
  if (soundAudioSource) soundAudioSource->volume = value;
}

void GameSettingHandler::ApplyMusic(float value) {
  if (engine::AudioMixer* mixer = Mixer()) mixer->SetFloat(kMusicParameter, VolumeToDecibels(value));
  if (musicAudioSource) musicAudioSource->volume = value;
}

// Without a player the value only stays in the store, and the next scene that has both panel and
// player applies it at start.
void GameSettingHandler::ApplySensitivity(float value) {
  if (playerController) playerController->mouseSensetivity = value;
}

void GameSettingHandler::OnClickOpenSetting() {
  if (settingPanel) settingPanel->SetActive(true);
}

void GameSettingHandler::OnClickCloseSetting() {
  if (settingPanel) settingPanel->SetActive(false);
}

// The three slider handlers share this shape: read the slider, write the preference, then apply.
void GameSettingHandler::OnSoundSliderChange() {
  if (!soundSlider) return;
  const float value = soundSlider->value();
  PlayerPrefs::SetFloat(soundSliderPref, value);
  ApplySound(value);
}

void GameSettingHandler::OnMusicSliderChange() {
  if (!musicSlider) return;
  const float value = musicSlider->value();
  PlayerPrefs::SetFloat(musicSliderPref, value);
  ApplyMusic(value);
}

void GameSettingHandler::OnSensitvitySliderChange() {
  if (!sensitivitySlider) return;
  const float value = sensitivitySlider->value();
  PlayerPrefs::SetFloat(sensitivitySliderPref, value);
  ApplySensitivity(value);
}

void GameSettingHandler::OpenPrivacyPolicy() { engine::UrlOpener::Open(privacyLink); }

void GameSettingHandler::OpenSupportForum() { engine::UrlOpener::Open(supportLink); }

}  // namespace game
