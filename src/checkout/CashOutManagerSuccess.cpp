// A paid bill: the takings booked once, the customer thanked and sent home, the queue
// moved up, and the day's end or an empty shop announced when that is what is left.
#include "app/AudioManager.h"
#include "checkout/CashOutManager.h"
#include "checkout/PayWithCardTutorial.h"
#include "checkout/PayWithCashTutorial.h"
#include "delivery/BaseDeliveryBox.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "store/HelperStringFloat.h"
#include "store/MarketManager.h"
#include "store/StockProgress.h"

namespace game {

namespace {

// Counts the goods still packed in delivery boxes; an empty reference in the list adds nothing.
int ItemsInLyingBoxes(const StoreHandler& store) {
  int items = 0;
  for (const engine::Ref<BaseDeliveryBox>& box : store.spawnDeliveryBoxesList)
    if (box) items += box->itemCount;
  return items;
}

}  // namespace

void CashOutManager::OnBillSuccess() {
  // One booking per bill, whoever completes it and however often the confirm is pressed.
  if (billSuccessRunning_) return;
  // Stays set until BillSuccessRoutine has taken the customer out of the queue, a little over two
  // seconds later. A second call in that time returns before it can add another payment record.
  billSuccessRunning_ = true;
  // The record is filled before the routine starts, because BookBill zeroes the bill and ResetData
  // later zeroes the change amounts.
  CounterPayment paid;
  paid.day = MarketManager::instance ? MarketManager::instance->currentDay : 0;
  // The payment that is open decides the kind; the customer's own cash type is the fallback when
  // none is open.
  if (paymentOpen_ == PaymentKind::Cash) paid.kind = CashType::Cash;
  else if (paymentOpen_ == PaymentKind::Card) paid.kind = CashType::Card;
  else if (currentCustomer) paid.kind = currentCustomer->cashType;
  paid.bill = totalBillAmount;
  paid.changeOwed = changeAmount;
  paid.changeGiven = givenChangeAmount;
  paid.extraChange = pendingExtra_;
  payments.push_back(paid);
  // Cleared once it is in the record, so the next bill does not inherit this extra change.
  pendingExtra_ = 0;
  paymentOpen_ = PaymentKind::None;
  StartCoroutine(BillSuccessRoutine());
}

void CashOutManager::BookBill() {
  MarketManager* hub = MarketManager::instance;
  engine::World* world = object()->world();
  if (hub)
    if (IObjectiveProgress* objectives = FindPartner(world, hub->objectiveManager))
      if (objectives->IsCurrentTask(HubObjectiveTask::Checkout)) objectives->CompleteObjective();
  currentWrongForHands = 0;
  SetUseTutorial(false);
  if (payWithCashTutorial) payWithCashTutorial->ResetData();
  if (payWithCardTutorial) payWithCardTutorial->ResetData();
  ResetCashChange();

  // Both amounts are copied first: the fields are zeroed further down, while the bookings below
  // still need them.
  const float bill = totalBillAmount;
  const float difference = cashDifference;
  cashDifference = 0;
  ++billsPaid_;
  if (hub) {
    // The player's cash gets the bill less the difference, while the income and the totals get the
    // full bill. With a bill of 7.35 and a difference of 0.15, cash is updated by 7.20 and income
    // by 7.35.
    hub->UpdatePlayerCash(bill - difference, true);
    // The cast drops the cents, so a bill of 7.35 adds 7 to the challenge.
    if (IChallengeProgress* challenges = FindPartner(world, hub->challengeSystem))
      challenges->AddProgressUpdate(HubChallenge::EarnCash, static_cast<int>(bill));
    hub->incomeValue += bill;
    hub->satisfiedCustomer += 1;
    if (hub->storeGlobalData) {
      hub->storeGlobalData->totalEarnedCash += bill;
      hub->storeGlobalData->totalServedCustomers += 1;
      hub->saveWriter.SaveStoreGlobalData(*hub->storeGlobalData);
    }
  }
  // Paid for: the customer leaves the saved queue with the takings booked, not seconds
  // later when it turns to go, or a restart in between would bring it back to pay again.
  paidCustomer_ = currentCustomer;
  scannedUnpaid_.clear();
  scannedFor_ = nullptr;
  SaveCustomersData();
  integerChangeValue = 0;
  totalBillAmount = 0;
  scannedCount_ = 0;
  ShowTotalBill();
  SetShown(cashPaymentPanel, false);
  SetShown(cardPaymentPanel, false);
  SetShown(cashBillPanel, false);
  SetShown(cardBillPanel, false);
  SetShown(simplePaymentPanel, true);
  ThankCustomer();
  StockProgress::Experience(kBillExperience);
}

// Plays the happy reaction when playHappy is set, otherwise a nod with a thank-you, which falls
// back to the counter's own PlayThankYou if the customer has no clips. The flag is cleared even
// without a customer, so it cannot carry over to the next one.
void CashOutManager::ThankCustomer() {
  CustomerStateManager* customer = currentCustomer.get();
  if (customer) {
    if (playHappy) {
      customer->CrossFadeAnimation(customer->happyAnim);
      customer->PlayFreeMoneySfx();
    } else {
      customer->CrossFadeAnimation(customer->headYesAnim);
      if (customer->thankYouSfxList.empty()) PlayThankYou();
      else customer->PlayThankyouSfx();
    }
  }
  playHappy = false;
}

// Runs what follows a paid bill in timed steps, about 4.3 seconds in all: booking, customer
// leaving, counter reset, queue moving up, then the day-end check. The waits set the pace, and
// each flag is released only when its step is done.
engine::Routine CashOutManager::BillSuccessRoutine() {
  BookBill();
  co_await engine::Wait(2.0f);

  // A separate reference, since currentCustomer is cleared below while the customer is still
  // walking out. It is tested again after the wait.
  engine::Ref<CustomerStateManager> leaving = currentCustomer;
  if (leaving) leaving->ChangeState(leaving->afterCheckoutExitShopState);
  co_await engine::Wait(0.05f);

  if (leaving) RemoveFromQueue(leaving.get());
  currentCustomer = nullptr;
  // Dropped only after the customer has left the queue, so the paid mark covers it for as long as
  // it is still listed there.
  paidCustomer_ = nullptr;
  ResetData();
  // A new bill can be booked from here on, but paymentRunning_ holds for another quarter second.
  billSuccessRunning_ = false;
  co_await engine::Wait(0.25f);

  paymentRunning_ = false;
  if (!cashier && isOnCashOut) SlideLeaveButton(0, engine::Ease::InSine);
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->billSuccessClip);
  co_await engine::Wait(0.5f);

  MoveQueueUp();
  if (customerList.empty() && shoppingBag) shoppingBag->SetActive(false);
  MarketManager* hub = MarketManager::instance;
  GameClockHandler* clock = hub ? hub->gameClockHandler.get() : nullptr;
  // Without a clock this is false, so the test further down may use the clock whenever dayEnded is
  // true.
  const bool dayEnded = clock && clock->IsDayEnded;
  // Warns only when the racks are bare but at least one item lies in a box, so there is something
  // to put out. After the day's end the warning is left out.
  if (hub && hub->petStore && !dayEnded && hub->petStore->TotalProductsInAllRacks() <= 0 &&
      ItemsInLyingBoxes(*hub->petStore) >= 1)
    hub->ShowObjectiveTerms("Objective.AlertText", "StoreMsg.EmptyStore", true);
  co_await engine::Wait(1.5f);

  // The queue is looked at again after the wait, so a customer who joined meanwhile holds back the
  // day-end button.
  if (hub && dayEnded && !clock->IsDayStarted && customerList.empty()) {
    hub->DayEndButtonStatus(true);
    hub->ShowObjectiveTerms("Objective.AlertText", "StoreMsg.NoNewCustomer", true);
  }
  // Saves once more, now that the queue has moved up.
  SaveCustomersData();
}

// Clears the amounts, labels, typed card input and the money laid out, so the next customer starts
// from zero. The bill is already zero by then, but the change amounts last until this call.
void CashOutManager::ResetData() {
  changeAmount = 0;
  givenChangeAmount = 0;
  integerChangeValue = 0;
  integerLastChangeValue = 0;
  recievedAmount = 0;
  totalBillAmount = 0;
  const std::string zero = HelperStringFloat::GetDollarString(0);
  if (changeCashText) changeCashText->text = zero;
  if (givenChangeText) givenChangeText->text = zero;
  if (recievedText) recievedText->text = zero;
  cardInputString.clear();
  if (billText) billText->text = "$0";
  ShowTotalBill();
  currencyList.clear();
  if (parentCash)
    for (engine::Transform* child : parentCash->children()) object()->world()->Destroy(child->object());
}

}  // namespace game
