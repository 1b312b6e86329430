/*
 * Declares a usable object whose two outline calls go through one private tween helper.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "player/IInteractable.h"
#include "player/IShowOutLine.h"
#include "engine/scene/MeshRenderer.h"

namespace game {

// A sample usable object: turns green while aimed at and disappears when used.
class InteractableObjExample : public engine::ComponentT<InteractableObjExample>,
                               public IInteractable,
                               public IShowOutLine {
 public:
  engine::Ref<engine::MeshRenderer> meshRenderer;

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override { v(meshRenderer); }
  void ShowOutline() override;
  void HideOutline() override;
  void InteractionLogic() override;

 private:
  void TweenColor(const engine::Color& to, float seconds);

  // Kept between calls so that a change of target can kill the tween in progress.
  engine::TweenHandle colorTween_;
  // Target of the last tween started. It counts only while that tween is active, so the initial
  // white holds nothing back.
  engine::Color heading_ = engine::Color::White();
};

}  // namespace game
