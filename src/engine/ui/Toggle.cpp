/*
 * Keeps an on/off state and enables or disables the check mark to match it.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
  // Setting the present state again tells the listeners nothing; on a change, flag and mark are
  // updated before they run.
  if (on == isOn_) return;
  isOn_ = on;
  ShowCheckmark();
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheckmark();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowCheckmark() {
  if (Graphic* g = checkmark.get()) g->SetEnabled(isOn_);
}

void Toggle::VisitRefs(RefVisitor& v) {
  Selectable::VisitRefs(v);
  v(checkmark);
}

}  // namespace engine::ui
