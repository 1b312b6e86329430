#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween kept across frames. It reads as empty once the tween has been killed or has
// finished, so that a stored handle can always be killed or asked safely:
//
//   TweenHandle interactBtnTween;
//   interactBtnTween.Kill();
//   interactBtnTween = Tweens::Scale(button, 1.0f, 0.75f).SetEase(Ease::InBack);
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween& tween) : ref_(&tween) {}  // NOLINT: made from the chained call
  TweenHandle(Tween* tween) : ref_(tween) {}   // NOLINT

  Tween* get() const { return ref_.get(); }
  Tween* operator->() const { return ref_.get(); }
  explicit operator bool() const { return IsActive(); }

  bool IsActive() const { return ref_ && ref_->IsActive(); }
  bool IsPlaying() const { return ref_ && ref_->IsPlaying(); }
  void Kill(bool complete = false) {
    if (Tween* t = ref_.get()) t->Kill(complete);
  }
  void Complete() {
    if (Tween* t = ref_.get()) t->Complete();
  }
  void Pause() {
    if (Tween* t = ref_.get()) t->Pause();
  }
  void Play() {
    if (Tween* t = ref_.get()) t->Play();
  }

 private:
  Ref<Tween> ref_;
};

}  // namespace engine
