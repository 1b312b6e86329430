/*
 * Fades the material colour through one tween that both outline calls share, so a change of aim
 * halfway turns the fade around from the colour reached so far. Using the object destroys it.
 */
#include "player/InteractableObjExample.h"

#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

void InteractableObjExample::Awake() {
  if (!meshRenderer) meshRenderer = GetComponentInChildren<engine::MeshRenderer>(true);
}

void InteractableObjExample::ShowOutline() { TweenColor(engine::Color::Green(), 0.5f); }

void InteractableObjExample::HideOutline() { TweenColor(engine::Color::White(), 1.0f); }

void InteractableObjExample::InteractionLogic() { object()->world()->Destroy(object()); }

void InteractableObjExample::TweenColor(const engine::Color& to, float seconds) {
  engine::MeshRenderer* mr = meshRenderer.get();
  if (!mr) return;
  // Aimed at every frame: a colour tween already heading there is left to run.
  if (colorTween_.IsActive() && heading_ == to) return;
  // Two running tweens would both write the same colour, so the old one has to end before the new
  // one starts.
  colorTween_.Kill();
  heading_ = to;
  colorTween_ = engine::Tweens::Value<engine::Color>(
      this, [mr] { return mr->material.color; }, [mr](const engine::Color& c) { mr->material.color = c; }, to,
      seconds)
      .SetEase(engine::Ease::OutQuad);
}

}  // namespace game
