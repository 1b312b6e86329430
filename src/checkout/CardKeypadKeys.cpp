/*
 * Turns key presses from the world's keyboard into card input calls on MarketManager, listening
 * only between OnEnable and OnDisable.
 */
#include "checkout/CardKeypadKeys.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UIKeyboard.h"
#include "store/MarketManager.h"

namespace game {

void CardKeypadKeys::OnEnable() {
  keyId_ = engine::ui::UIKeyboard::Of(*object()->world()).onKeyPressed.Subscribe(
      this, [this](engine::ui::UIKey key) { OnKey(key); });
}

void CardKeypadKeys::OnDisable() {
  if (engine::ui::UIKeyboard* keyboard = engine::ui::UIKeyboard::Find(*object()->world()))
    keyboard->onKeyPressed.Unsubscribe(keyId_);
  keyId_ = 0;
}

void CardKeypadKeys::OnKey(engine::ui::UIKey key) {
  MarketManager* hub = MarketManager::instance;
  if (!hub) return;
  // A key without a character gives 0 and falls through to the editing keys below; one whose
  // character is '7' is passed on as the string "7".
  if (const char c = engine::ui::UIKeyCharacter(key)) return hub->OnCardInputValue(std::string(1, c));
  if (key == engine::ui::UIKey::Backspace || key == engine::ui::UIKey::Delete) return hub->OnCardRemoveInput();
  if (key == engine::ui::UIKey::Enter) hub->OnCardEnterClick();
}

}  // namespace game
