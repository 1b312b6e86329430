#pragma once

namespace engine {
class Object;
}

namespace game {

class CashOutManager;
class MarketManager;

// What the player sees behind the counter: the running bill with the scanned count, the
// leave button, the hint to scan, the cash panel (what the customer handed over, the change
// owed and given, the notes and coins, undo, clear and confirm), the card keypad with the
// typed amount, and the tutorial hands. Every button is named for what it does
// ("Money_500", "Key_7", "Key_Point", "Key_Remove", "Key_Ok", "CashOkButton", ...).
void BuildCounterHud(engine::Object* canvas, MarketManager& hub, CashOutManager& counter);

}  // namespace game
