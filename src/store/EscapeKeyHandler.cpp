#include "store/EscapeKeyHandler.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "store/MarketManager.h"
#include "store/PointerPanel.h"

namespace game {

void EscapeKeyHandler::OnEnable() { engine::Screen::Current().gameHandlesEscape = true; }

void EscapeKeyHandler::OnDisable() { engine::Screen::Current().gameHandlesEscape = false; }

void EscapeKeyHandler::Update() {
  const engine::Input& input = object()->world()->System<engine::Input>();
  // The key itself counts while the on-screen controls are switched off (a cabinet being
  // filled, the view turning for the tutorial).
  if (!input.GetButtonDown("Cancel") && !input.GetKeyDown("Escape")) return;
  if (PointerPanel::EscapeTop()) return;
  if (MarketManager* hub = MarketManager::instance) hub->OnClickPause();
}

}  // namespace game
