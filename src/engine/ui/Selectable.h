#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

// The tints of a control's target graphic in each of its states.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the controls the player presses: buttons, sliders, toggles. A control that is
// not interactable (itself, or through a canvas group above it) ignores presses and
// shows its disabled tint.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // none: the first graphic on the control's object
  ColorBlock colors;

  void SetInteractable(bool value) { interactable = value; }
  // Interactable itself and not locked by a canvas group, and on an active object.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnDisable() override;
  void LateUpdate() override { UpdateTint(); }
  void VisitRefs(RefVisitor& v) override { v(targetGraphic); }

  // The tint for the current state, given to the target graphic every frame.
  Color CurrentTint() const;
  Graphic* graphic() const;

 protected:
  void UpdateTint();
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine::ui
