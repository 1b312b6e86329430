#include "app/ButtonEffectScript.h"

#include "app/AudioManager.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonEffectScript::OnEnable() {
  // Subscribed once and kept while hidden: a click that hides its own button (a panel
  // closing) must still make its sound.
  if (button_) return;
  auto* button = GetComponent<engine::ui::Button>();
  if (!button) return;
  button_ = button;
  // Handlers hold a reference, not `this`: a button that outlives this component must not
  // call into a freed one.
  engine::Ref<ButtonEffectScript> self(this);
  pressId_ = button->onPress.Subscribe([self] { if (self) self->OnPress(); });
  releaseId_ = button->onRelease.Subscribe([self] { if (self) self->OnRelease(); });
  clickId_ = button->onClick.Subscribe([self] { if (self) self->OnClick(); });
}

void ButtonEffectScript::OnDisable() {
  tween_.Kill();
  // A button hidden while held down must not come back swollen.
  if (transform()) transform()->SetLocalScale(engine::Vector3(onPointerUpScale));
}

void ButtonEffectScript::OnDestroy() {
  Unsubscribe(button_.get());
  button_ = nullptr;
}

void ButtonEffectScript::OnCloned(const engine::Component&) {
  // The copied button starts with no handlers; this copy subscribes its own when enabled.
  pressId_ = releaseId_ = clickId_ = 0;
  button_ = nullptr;
  tween_ = {};  // the original's swell is not this copy's to stop
}

void ButtonEffectScript::Unsubscribe(engine::ui::Button* button) {
  if (!button) return;
  button->onPress.Unsubscribe(pressId_);
  button->onRelease.Unsubscribe(releaseId_);
  button->onClick.Unsubscribe(clickId_);
  pressId_ = releaseId_ = clickId_ = 0;
}

void ButtonEffectScript::ScaleTo(float scale) {
  tween_.Kill();
  // Real time: buttons of the pause panel react while the game stands still.
  tween_ = engine::Tweens::Scale(transform(), scale, animTime).SetUpdate(true);
}

void ButtonEffectScript::OnPress() { ScaleTo(onPointerDownScale); }

void ButtonEffectScript::OnRelease() { ScaleTo(onPointerUpScale); }

void ButtonEffectScript::OnClick() {
  if (AudioManager::instance) AudioManager::instance->PlaySFXClip(AudioManager::instance->ClipFor(playSound));
}

}  // namespace game
