#include "engine/ui/TouchOnlyGroup.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

void TouchOnlyGroup::Update() {
  if (!group) return;
  const UISystem* ui = UISystem::Find(*object()->world());
  const bool wanted = ui && ui->touchControlsWanted();
  if (group->activeSelf() != wanted) group->SetActive(wanted);
}

}  // namespace engine::ui
