/*
 * Turns pointer presses into presses of a named virtual button, using held_ to pair each press
 * with one release.
 */
#include "engine/ui/TouchButton.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine::ui {

void TouchButton::OnPointerDown(PointerEventData&) {
  if (held_ || button.empty()) return;
  held_ = true;
  object()->world()->System<Input>().PressVirtualButton(button);
}

void TouchButton::OnPointerUp(PointerEventData&) { Release(); }

// Without this, a button disabled in mid-press could stay pressed in the input.
void TouchButton::OnDisable() { Release(); }

void TouchButton::Release() {
  if (!held_) return;
  held_ = false;
  object()->world()->System<Input>().ReleaseVirtualButton(button);
}

}  // namespace engine::ui
