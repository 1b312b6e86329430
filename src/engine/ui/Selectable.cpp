/*
 * Tracks whether a control is pressed or hovered and turns that into a tint for its graphic.
 * Pointer events change the two flags and update the tint at once. LateUpdate repeats the update
 * each frame, because the interactable fields here and on canvas groups can change without any
 * event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Starts at the control's own object, so a group on the control itself counts as well as those
  // on its ancestors.
  for (const Object* o = object(); o; o = o->parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (!g->interactable) return false;
  return true;
}

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return GetComponent<Graphic>();
}

Color Selectable::CurrentTint() const {
  // The order sets the priority: disabled hides pressed, and pressed hides hovered.
  if (!IsInteractable()) return colors.disabledColor;
  if (pressed_) return colors.pressedColor;
  if (hovered_) return colors.highlightedColor;
  return colors.normalColor;
}

void Selectable::UpdateTint() {
  if (Graphic* g = graphic()) g->SetTint(CurrentTint());
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Cleared without asking IsInteractable, so a control locked in mid-press doesn't keep its
  // pressed state.
  pressed_ = false;
  UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  UpdateTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
  UpdateTint();
}

}  // namespace engine::ui
