#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  Selectable::OnPointerDown(e);
  onPress.Invoke();
}

void Button::OnPointerUp(PointerEventData& e) {
  const bool wasPressed = pressed_;
  Selectable::OnPointerUp(e);
  if (wasPressed) onRelease.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  PointerEventData e;
  OnPointerDown(e);
  OnPointerUp(e);
  // A press or release handler may have switched the button off.
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace engine::ui
