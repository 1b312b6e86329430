/*
 * Adds up frame time while held and fires once the total passes the delay.
 */
#include "player/HoldButtonHelper.h"

#include "engine/core/World.h"

namespace game {

void HoldButtonHelper::OnPointerDown(engine::ui::PointerEventData&) { isHeld = true; }

void HoldButtonHelper::OnPointerUp(engine::ui::PointerEventData&) {
  isHeld = false;
  currentTime = 0;
}

// A hidden button is no longer held.
void HoldButtonHelper::OnDisable() {
  isHeld = false;
  currentTime = 0;
}

void HoldButtonHelper::Update() {
  if (!isHeld) return;
  currentTime += object()->world()->time().deltaTime;
  if (currentTime > eventDelayTime) {
    onHoldEvent.Invoke();
    // The excess is dropped: with 0.04 s frames and a 0.1 s delay it fires every third frame, 0.12
    // s apart.
    currentTime = 0;
  }
}

}  // namespace game
