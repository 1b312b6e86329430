/*
 * Switches two sets of objects to opposite states on each update, depending on whether touch
 * controls are wanted. Without a UI system the desktop state applies.
 */
#include "engine/ui/TouchOnlyGroup.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {

void SetShown(const Ref<Object>& o, bool shown) {
  // Unset references are skipped, and SetActive is called only for a real change.
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

void TouchOnlyGroup::Update() {
  const UISystem* ui = UISystem::Find(*object()->world());
  const bool touch = ui && ui->touchControlsWanted();
  SetShown(group, touch);
  for (const Ref<Object>& o : desktopOnly) SetShown(o, !touch);
}

}  // namespace engine::ui
