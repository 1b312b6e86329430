#include "app/AudioManager.h"

#include <cmath>

#include "data/PrefKeys.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"

namespace game {

AudioManager* AudioManager::instance = nullptr;

void AudioManager::Awake() {
  if (instance && instance != this) {
    object()->world()->Destroy(object());
    return;
  }
  instance = this;
  object()->world()->DontDestroyOnLoad(object());
}

void AudioManager::Start() {
  if (instance != this) return;
  ApplySavedVolumes();
  PlayBgMusic(gamePlayClip);
}

void AudioManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AudioManager::ApplySavedVolumes() {
  auto& mixer = object()->world()->System<engine::AudioSystem>().mixer();
  const float music = engine::PlayerPrefs::GetFloat(PrefKeys::MusicValue, PrefKeys::kMusicValueDefault);
  const float sound = engine::PlayerPrefs::GetFloat(PrefKeys::SoundValue, PrefKeys::kSoundValueDefault);
  // 20 log10(0) is minus infinity: a slider at 0 is silence.
  mixer.SetFloat("MixerBg", 20.0f * std::log10(std::max(music, 0.0f)));
  mixer.SetFloat("MixerSfx", 20.0f * std::log10(std::max(sound, 0.0f)));
}

void AudioManager::PlaySFXClip(const engine::AudioClipPtr& clip) {
  if (!clip || !oneShotSource) return;
  oneShotSource->PlayOneShot(clip);
}

void AudioManager::PlayBgMusic(const engine::AudioClipPtr& clip) {
  engine::AudioSource* music = bgAudioSource.get();
  if (!clip || !music) return;
  if (music->clip == clip) {
    if (music->isPaused()) music->UnPause();
    else if (!music->isPlaying()) music->Play();
    return;
  }
  music->Stop();
  music->clip = clip;
  music->Play();
}

void AudioManager::BgMusicStatus(bool status) {
  engine::AudioSource* music = bgAudioSource.get();
  if (!music || !music->clip) return;
  if (!status) {
    if (music->isPlaying()) music->Pause();
  } else if (music->isPaused()) {
    music->UnPause();
  } else if (!music->isPlaying()) {
    music->Play();
  }
}

engine::AudioClipPtr AudioManager::ClipFor(PlaySound sound) const {
  switch (sound) {
    case PlaySound::UIButton: return buttonClip;
    case PlaySound::CardButton: return cardButtonClip;
    case PlaySound::CashButton: return cashButtonClip;
    case PlaySound::CoinButton: return coinButtonClip;
    case PlaySound::None: break;
  }
  return nullptr;
}

}  // namespace game
