#pragma once
#include "app/PlaySound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

// The sound service every part of the game plays its effects through: one music source,
// one effect source and the game's named clips. One instance lives for the whole run: it
// survives scene loads, and a copy made later (every menu scene holds one) removes itself.
class AudioManager : public engine::ComponentT<AudioManager> {
 public:
  static AudioManager* instance;

  engine::Ref<engine::AudioSource> bgAudioSource;  // music
  engine::Ref<engine::AudioSource> oneShotSource;  // effects

  engine::AudioClipPtr gamePlayClip;
  engine::AudioClipPtr maiMenuClip;
  engine::AudioClipPtr birdClip;
  engine::AudioClipPtr gameStartClip;
  engine::AudioClipPtr dayEndClip;
  engine::AudioClipPtr levelUpClip;
  engine::AudioClipPtr buttonClip;
  engine::AudioClipPtr cardButtonClip;
  engine::AudioClipPtr cashButtonClip;
  engine::AudioClipPtr coinButtonClip;
  engine::AudioClipPtr collectButtonClip;
  engine::AudioClipPtr shopOpenClip;
  engine::AudioClipPtr shopCloseClip;
  engine::AudioClipPtr shopEnterClip;
  engine::AudioClipPtr subTaskCompleteClip;
  engine::AudioClipPtr deliveyPickClip;
  engine::AudioClipPtr deliveyArrivedClip;
  engine::AudioClipPtr productSubmitClip;
  engine::AudioClipPtr productScanClip;
  engine::AudioClipPtr moneyTapClip;
  engine::AudioClipPtr showCardPanelClip;
  engine::AudioClipPtr showCashPanelClip;
  engine::AudioClipPtr billSuccessClip;
  engine::AudioClipPtr wrongAmountClip;
  engine::AudioClipPtr placeSoundEffect;
  engine::AudioClipPtr dayEndPanelSound;
  engine::AudioClipPtr buySoundclip;
  engine::AudioClipPtr maleThankClip;
  engine::AudioClipPtr femaleThankClip;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override { v(bgAudioSource)(oneShotSource); }

  // Plays the clip once on the effect source; a missing clip is ignored.
  void PlaySFXClip(const engine::AudioClipPtr& clip);
  // Switches the music to `clip` unless it already plays it; a missing clip is ignored.
  void PlayBgMusic(const engine::AudioClipPtr& clip);
  // Music on (resumed where it was held) or off (held), as pause and resume want it.
  void BgMusicStatus(bool status);
  // The clip a button's sound choice stands for (null for None).
  engine::AudioClipPtr ClipFor(PlaySound sound) const;

 private:
  // The saved volume settings, so that the menu already plays at the player's levels.
  void ApplySavedVolumes();
};

}  // namespace game
