/*
 * Shows the key of each action and lets the player replace one. The name in waitingFor_ is the
 * whole state: while it is set, Update offers the keys pressed in that frame to
 * KeyBindingSettings. The first key accepted ends the wait, sends the new bindings to the input
 * and redraws the rows.
 */
#include "app/KeyBindingPanel.h"

#include "app/KeyBindingSettings.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"

namespace game {

void KeyBindingPanel::VisitRefs(engine::RefVisitor& v) {
  for (Row& r : rows) v(r.keyText);
}

void KeyBindingPanel::OnEnable() { Refresh(); }

void KeyBindingPanel::OnDisable() { CancelRebind(); }

void KeyBindingPanel::StartRebind(const std::string& action) {
  // A second call while waiting simply moves the wait to the new action.
  waitingFor_ = action;
  Refresh();
}

void KeyBindingPanel::CancelRebind() {
  if (waitingFor_.empty()) return;
  waitingFor_.clear();
  Refresh();
}

void KeyBindingPanel::Update() {
  if (waitingFor_.empty()) return;
  // Escape belongs to the panel: its close action stops the waiting.
  for (const std::string& key : object()->world()->System<engine::Input>().KeysDown()) {
    if (key == "escape" || KeyBindingSettings::IsReserved(key)) continue;
    // A refused key leaves the wait on; an accepted one is already saved when this returns.
    if (!KeyBindingSettings::Rebind(waitingFor_, key)) continue;
    // Emptied before Refresh, or the row would go on showing the prompt.
    waitingFor_.clear();
    ApplyBindings();
    Refresh();
    return;
  }
}

void KeyBindingPanel::ResetToDefaults() {
  waitingFor_.clear();
  KeyBindingSettings::ResetToDefaults();
  ApplyBindings();
  Refresh();
}

// Rebuilds the whole set from the saved keys, because a swap may have changed two actions.
void KeyBindingPanel::ApplyBindings() {
  object()->world()->System<engine::Input>().SetBindings(KeyBindingSettings::Bindings());
}

void KeyBindingPanel::Refresh() {
  for (Row& r : rows) {
    if (!r.keyText) continue;
    r.keyText->text = r.action == waitingFor_ ? engine::Localization::Shared().Get("Keys.PressKey")
                                              : KeyBindingSettings::DisplayName(KeyBindingSettings::KeyOf(r.action));
  }
}

}  // namespace game
