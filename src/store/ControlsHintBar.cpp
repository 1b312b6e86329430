/*
 * Keeps the hint bar's text and visibility current. The text is filled on enable and again on each
 * key binding change while the component is enabled. Visibility is worked out every frame from the
 * opening timer, the help key's override, and whether touch controls or an open panel rule the bar
 * out.
 */
#include "store/ControlsHintBar.h"

#include "app/KeyBindingSettings.h"
#include "app/LocalizedLabel.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "store/PointerPanel.h"

namespace game {

void ControlsHintBar::VisitRefs(engine::RefVisitor& v) { v(hintBar)(hintLabel); }

void ControlsHintBar::OnEnable() {
  keysSub_ = KeyBindingSettings::onChanged().Subscribe(this, [this] { ShowKeys(); });
  ShowKeys();
}

void ControlsHintBar::OnDisable() {
  KeyBindingSettings::onChanged().Unsubscribe(keysSub_);
  keysSub_ = 0;
}

// Unscaled time runs on at timeScale 0, so a pause uses up the bar's time too.
void ControlsHintBar::Start() { shownUntil_ = object()->world()->time().unscaledTime + showSeconds; }

void ControlsHintBar::ShowKeys() {
  if (!hintLabel) return;
  hintLabel->SetTerm(kTerm, {KeyBindingSettings::ShownWalkKeys(), KeyBindingSettings::ShownKey("Interact"),
                             KeyBindingSettings::ShownKey("Drop"), KeyBindingSettings::ShownKey("Crouch"),
                             KeyBindingSettings::ShownKey("Run"), KeyBindingSettings::ShownKey("Help")});
}

void ControlsHintBar::Update() {
  if (!hintBar) return;
  engine::World& world = *object()->world();
  const engine::Input& input = world.System<engine::Input>();
  const bool timed = world.time().unscaledTime < shownUntil_;
  // The key itself too, so that F1 works while the on-screen controls are switched off.
  if (input.GetButtonDown("Help") || input.GetKeyDown("F1")) {
    // The first press inverts the timer's answer: with 180 seconds from a start at 0, a press at
    // 50 hides the bar and one at 200 shows it. Later presses invert wanted_.
    wanted_ = !(toggled_ ? wanted_ : timed);
    toggled_ = true;
  }
  bool shown = toggled_ ? wanted_ : timed;
  const engine::ui::UISystem* ui = engine::ui::UISystem::Find(world);
  // Overrides this frame only: wanted_ and toggled_ stay, so the bar can return afterwards.
  if ((ui && ui->touchControlsWanted()) || PointerPanel::AnyOpen()) shown = false;
  if (shown != hintBar->activeSelf()) hintBar->SetActive(shown);
}

}  // namespace game
