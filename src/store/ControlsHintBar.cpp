#include "store/ControlsHintBar.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace game {

void ControlsHintBar::Start() { shownUntil_ = object()->world()->time().unscaledTime + showSeconds; }

void ControlsHintBar::Update() {
  if (!hintBar) return;
  engine::World& world = *object()->world();
  const engine::Input& input = world.System<engine::Input>();
  bool shown = hintBar->activeSelf();
  // The key itself, so that F1 works while the on-screen controls are switched off.
  if (input.GetButtonDown("Help") || input.GetKeyDown("F1")) {
    shown = !shown;
    toggled_ = true;
  } else if (!toggled_) {
    shown = world.time().unscaledTime < shownUntil_;
  }
  const engine::ui::UISystem* ui = engine::ui::UISystem::Find(world);
  if (ui && ui->touchControlsWanted()) shown = false;
  if (shown != hintBar->activeSelf()) hintBar->SetActive(shown);
}

}  // namespace game
