// The counter's buttons on the hub: each forwards to the counter the player works.
#include "checkout/CashOutManager.h"
#include "store/MarketManager.h"

namespace game {

// Passes each button press to the counter held in currentCashOutCounter, which is stored as a
// plain component and cast here to the type the buttons need. The cast gives null when no counter
// is set or the component is of another type, and each handler tests for that, so a press without
// a counter does nothing. No checkout state is kept here; amounts and card input go on unchanged.
CashOutManager* MarketManager::CurrentCashOutCounter() const {
  return dynamic_cast<CashOutManager*>(currentCashOutCounter.get());
}

void MarketManager::OnLeaveCashOutClick() {
  if (CashOutManager* counter = CurrentCashOutCounter()) counter->LeaveCashOutCounter();
}

void MarketManager::OnCashOkClick() {
  if (CashOutManager* counter = CurrentCashOutCounter()) counter->CheckGivenCashBill();
}

void MarketManager::OnReverseCash() {
  if (CashOutManager* counter = CurrentCashOutCounter()) counter->ReverseLastCash();
}

void MarketManager::OnResetCashClick() {
  if (CashOutManager* counter = CurrentCashOutCounter()) counter->ResetCashChange();
}

void MarketManager::GiveMoney(int value) {
  if (CashOutManager* counter = CurrentCashOutCounter()) counter->GiveMoney(value);
}

void MarketManager::OnCardInputValue(const std::string& input) {
  if (CashOutManager* counter = CurrentCashOutCounter()) counter->CardInput(input);
}

void MarketManager::OnCardRemoveInput() {
  if (CashOutManager* counter = CurrentCashOutCounter()) counter->RemoveCardInput();
}

void MarketManager::OnCardEnterClick() {
  if (CashOutManager* counter = CurrentCashOutCounter()) counter->CheckCardInputBill();
}

}  // namespace game
