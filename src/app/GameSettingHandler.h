#pragma once
#include <string>

#include "data/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

namespace engine {
class AudioMixer;
}

namespace game {

class PlayerController;

// The settings panel: effect volume, music volume and look sensitivity, each on a slider.
// A slider applies its value at once (mixer, sources, player) and writes it to the
// preference store at once; every scene with the panel applies the saved values at start,
// so the menu and the store always sound and turn as the player left them.
//
// Volumes run from 0 to 1.5 and reach the mixer in decibels ("MixerSfx", "MixerBg"), 20 log10
// of the value: above 1 the gain is positive, and 0 is the mixer's floor (-80 dB), silence.
class GameSettingHandler : public engine::ComponentT<GameSettingHandler> {
 public:
  engine::Ref<engine::Object> settingPanel;
  engine::Ref<engine::ui::Slider> soundSlider;
  engine::Ref<engine::AudioSource> soundAudioSource;  // taken from the sound service at start
  std::string soundSliderPref = PrefKeys::SoundValue;
  float minSoundValue = 0;
  float maxSoundValue = 1.5f;
  engine::Ref<engine::ui::Slider> musicSlider;
  engine::Ref<engine::AudioSource> musicAudioSource;  // taken from the sound service at start
  std::string musicSliderPref = PrefKeys::MusicValue;
  float minMusicValue = 0;
  float maxMusicValue = 1.5f;
  engine::Ref<engine::ui::Slider> sensitivitySlider;
  engine::Ref<PlayerController> playerController;  // none in the menu
  std::string sensitivitySliderPref = PrefKeys::SensitivityValue;
  float minSensitivityValue = 30;
  float maxSensitivityValue = 80;
  std::string privacyLink;
  std::string supportLink;

  static constexpr const char* kSfxParameter = "MixerSfx";
  static constexpr const char* kMusicParameter = "MixerBg";

  void Start() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void OnClickOpenSetting();
  void OnClickCloseSetting();
  void OnSoundSliderChange();
  void OnMusicSliderChange();
  void OnSensitvitySliderChange();
  void OpenPrivacyPolicy();
  void OpenSupportForum();

  // The mixer level of a volume: 20 log10(volume), held at the mixer's floor for silence.
  static float VolumeToDecibels(float volume);
  // The saved volumes on the mixer's two parameters.
  static void ApplySavedVolumes(engine::AudioMixer& mixer);

 private:
  engine::AudioMixer* Mixer() const;
  void TakeSources();
  void SetUpSlider(engine::ui::Slider* slider, float min, float max, float value, void (GameSettingHandler::*handler)());
  void ApplySound(float value);
  void ApplyMusic(float value);
  void ApplySensitivity(float value);
  void Unsubscribe();

  engine::Event<float>::Id soundSub_ = 0;
  engine::Event<float>::Id musicSub_ = 0;
  engine::Event<float>::Id sensitivitySub_ = 0;
};

}  // namespace game
