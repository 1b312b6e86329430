/*
 * Clicks through the main menu on a timer of unscaled time. Each Update asks NextButton for a
 * target, and the wait starts over whenever the target changes, so a button must stay available
 * for pressDelay seconds before it is clicked. An open mode panel takes precedence over the start
 * button.
 */
#include "app/MenuBot.h"

#include "app/MainMenuHandler.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void MenuBot::Awake() { object()->world()->DontDestroyOnLoad(object()); }

engine::ui::Button* MenuBot::NextButton() const {
  const MainMenuHandler* menu = MainMenuHandler::instance;
  if (!menu || menu->entering()) return nullptr;
  if (menu->modePanel && menu->modePanel->activeInHierarchy()) {
    // A mode without a button yields no target, so the bot waits at the open panel.
    if (mode < 0 || mode >= static_cast<int>(menu->modeButtons.size())) return nullptr;
    engine::ui::Button* b = menu->modeButtons[mode].get();
    return b && b->IsInteractable() ? b : nullptr;
  }
  if (!menu->startGameButtonImage) return nullptr;
  auto* start = menu->startGameButtonImage->object()->GetComponent<engine::ui::Button>();
  // Not interactable while the splash still covers the menu (its screen is hidden then).
  return start && start->IsInteractable() ? start : nullptr;
}

void MenuBot::Update() {
  engine::ui::Button* target = NextButton();
  if (target != lastTarget_) {
    lastTarget_ = target;
    waited_ = 0;
  }
  if (!target) return;
  waited_ += object()->world()->time().unscaledDeltaTime;
  if (waited_ < pressDelay) return;
  engine::Log::Info("menu bot presses " + target->object()->name());
  target->Click();
  ++presses_;
  // Forgetting the target makes even the same button wait the full delay again.
  waited_ = 0;
  lastTarget_ = nullptr;
}

}  // namespace game
