#include "store/StoreScreenLayout.h"

#include "engine/core/Object.h"
#include "store/PointerPanel.h"

namespace game {

bool StoreScreenLayout::ScreenShown() const {
  if (PointerPanel::AnyOpen()) return true;
  for (const auto& screen : workScreens)
    if (screen && screen->activeInHierarchy()) return true;
  return false;
}

// Late, so that a screen opened this frame is already cleared for in the frame it is drawn.
void StoreScreenLayout::LateUpdate() {
  const bool shown = ScreenShown();
  // Faded rather than hidden: the hub slides and fills the card as ever, and it is there
  // again as it was when the screen closes.
  if (objectiveGroup) objectiveGroup->alpha = shown ? 0.0f : 1.0f;
  if (alertBanner && (!placed_ || shown != placedOverScreens_)) {
    engine::ui::UIBuilder::Apply(*alertBanner, shown ? alertOverScreens : alertInPlay);
    placedOverScreens_ = shown;
    placed_ = true;
  }
}

}  // namespace game
