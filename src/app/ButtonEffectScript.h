#pragma once
#include "app/PlaySound.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"

namespace game {

// The feel of a button: it swells while pressed, settles when released and clicks with
// the sound of its kind. Sits next to the Button on the same object.
class ButtonEffectScript : public engine::ComponentT<ButtonEffectScript> {
 public:
  float onPointerDownScale = 1.1f;
  float onPointerUpScale = 1.0f;
  float animTime = 0.1f;
  PlaySound playSound = PlaySound::UIButton;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const engine::Component& original) override;

  void OnPress();
  void OnRelease();
  void OnClick();

 private:
  void ScaleTo(float scale);
  void Unsubscribe(engine::ui::Button* button);

  engine::Ref<engine::ui::Button> button_;
  engine::Event<>::Id pressId_ = 0, releaseId_ = 0, clickId_ = 0;
  engine::TweenHandle tween_;
};

}  // namespace game
