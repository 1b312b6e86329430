/*
 * Plays the game's music and effects through two audio sources held by one shared instance. The
 * first instance to wake claims the static pointer and outlives scene loads, while a later one
 * destroys its own object. Start puts the saved volumes on the mixer before it begins the gameplay
 * music. After that, callers switch, hold or resume the music and fire single effects.
 */
#include "app/AudioManager.h"

#include "app/GameSettingHandler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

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
  // A copy turned away in Awake must not touch the mixer or the music.
  if (instance != this) return;
  ApplySavedVolumes();
  PlayBgMusic(gamePlayClip);
}

void AudioManager::OnDestroy() {
  // A departing copy leaves the survivor's pointer alone.
  if (instance == this) instance = nullptr;
}

void AudioManager::ApplySavedVolumes() {
  GameSettingHandler::ApplySavedVolumes(object()->world()->System<engine::AudioSystem>().mixer());
}

void AudioManager::PlaySFXClip(const engine::AudioClipPtr& clip) {
  if (!clip || !oneShotSource) return;
  oneShotSource->PlayOneShot(clip);
}

void AudioManager::PlayBgMusic(const engine::AudioClipPtr& clip) {
  engine::AudioSource* music = bgAudioSource.get();
  if (!clip || !music) return;
  // The clip already set is resumed if held, not started over.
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
