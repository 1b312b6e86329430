// The counter's payment: the cash bill panel where the player hands back change note by
// note, and the card bill panel where the amount is typed on the keypad; their checks,
// messages and the tutorial hands that help after repeated wrong attempts.
#include <string>

#include "app/AudioManager.h"
#include "checkout/CashOutManager.h"
#include "checkout/PaymentChecks.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "store/HelperStringFloat.h"
#include "store/MarketManager.h"

namespace game {

namespace {

// Runs one payment from the opening of its panel to OnBillSuccess. ShowCashBillPanel or
// ShowCardBillPanel sets paymentOpen_, and the inputs and checks of each kind do nothing unless it
// names their kind. Change is counted in whole cents, with currencyList holding the notes and
// coins on the counter in the order given, while the card amount is a typed string. A wrong check
// raises currentWrongForHands, and at maxWrongForHands the tutorial is switched on.
constexpr engine::Color kExactColor{0, 1, 0, 1};
constexpr engine::Color kTooMuchColor{1, 0, 0, 1};
constexpr engine::Color kTooLittleColor{1, 0.92156863f, 0.015686275f, 1};

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void Alert(const std::string& message) {
  if (MarketManager* hub = MarketManager::instance) hub->ShowAlertMessage(message, engine::Color::Red());
}

}  // namespace

// --- cash ---

void CashOutManager::ShowCashBillPanel() {
  if (paymentOpen_ != PaymentKind::None) return;  // a second tap on the cash changes nothing
  // Has to run before the amounts are worked out, because it sets recievedAmount to zero and
  // removes notes left on the counter.
  ResetCashChange();
  CustomerStateManager* customer = currentCustomer.get();
  // The reference below needs a list that outlives the statement when the customer has no change
  // list; the static empty one serves for that.
  static const std::vector<int32_t> kNoChange;
  const std::vector<int32_t>& expected =
      customer && customer->changeCashSO ? customer->changeCashSO->remainingCashList : kNoChange;
  // The change is drawn first and the amount received is derived from it and the bill, so the two
  // agree.
  changeAmount = PaymentChecks::ChangeOwed(expected, engine::Random::Shared());
  recievedAmount = PaymentChecks::ReceivedAmount(changeAmount, totalBillAmount);
  SetText(recievedText, HelperStringFloat::GetDollarString(recievedAmount));
  givenChangeAmount = 0;
  ShowTotalBill();
  SetText(changeCashText, HelperStringFloat::GetDollarString(HelperStringFloat::ConvertFloatUp2PointValue(changeAmount)));
  SetText(givenChangeText, HelperStringFloat::GetDollarString(0));
  SetShown(cashBillPanel, true);
  SetShown(cashPaymentPanel, true);
  SetShown(simplePaymentPanel, false);
  SetShown(cardPaymentPanel, false);
  SetShown(handIcon, false);
  // From here GiveMoney and CheckGivenCashBill respond, and another tap on the cash or card no
  // longer opens a panel.
  paymentOpen_ = PaymentKind::Cash;
  // Needs changeAmount to be set: with nothing given yet, the text is green at once if no change
  // is owed, and otherwise yellow.
  CheckCashTextColor();
  PlayClip(&AudioManager::showCashPanelClip);
  if (UseTutorial()) ShowCashHands();
}

void CashOutManager::GiveMoney(int32_t value) {
  if (paymentOpen_ != PaymentKind::Cash) return;
  InstantitiateCurrency(value);
  // The previous total is kept as the start of the text animation: giving 50 on top of 120 leaves
  // 120 here and 170 in integerChangeValue, and the text runs from one to the other.
  integerLastChangeValue = integerChangeValue;
  integerChangeValue += value;
  givenChangeAmount = integerChangeValue;
  AnimateGiveCashText(HelperStringFloat::ConvertFloatUp2PointValue(integerLastChangeValue),
                      HelperStringFloat::ConvertFloatUp2PointValue(integerChangeValue));
  CheckCashTextColor();
  if (UseTutorial() && payWithCashTutorial) payWithCashTutorial->OnUserGiveChange(value);
}

// Looks a value in cents up in the table: 2000 gives twentyDollarBill with isNote true, 50 gives
// fiftyCentCoin with isNote false. An unlisted value returns null and leaves isNote as the caller
// set it.
engine::Object* CashOutManager::CurrencyTemplate(int32_t value, bool& isNote) const {
  struct Entry {
    int32_t value;
    // The table holds the addresses of the members, so each lookup reads their present objects
    // without copying a Ref.
    const engine::Ref<engine::Object>* object;
    bool note;
  };
  const Entry table[] = {
      {1, &oneCentCoin, false},      {5, &fiveCentCoin, false},       {10, &tenCentCoin, false},
      {20, &twentyCentCoin, false},  {50, &fiftyCentCoin, false},     {100, &oneDollarBill, true},
      {500, &fiveDollarBill, true},  {1000, &tenDollarBill, true},    {2000, &twentyDollarBill, true},
      {5000, &fiftyDollarBill, true},
  };
  for (const Entry& e : table) {
    if (e.value != value) continue;
    isNote = e.note;
    return e.object->get();
  }
  return nullptr;
}

void CashOutManager::InstantitiateCurrency(int32_t currency) {
  bool isNote = false;
  engine::Object* original = CurrencyTemplate(currency, isNote);
  if (!original || !instantiatePoint) return;
  engine::Object* money = object()->world()->Instantiate(original, instantiatePoint->position(),
                                                         instantiatePoint->rotation(), parentCash.get());
  // A copy of an inactive template starts inactive too, so it is switched on here.
  money->SetActive(true);
  // Each note lands a little apart from the last, so that a pile reads as several.
  const float r = engine::Random::Shared().Range(0.01f, 0.05f);
  engine::Transform* point = isNote ? billMovePoint.get() : coinMovePoint.get();
  if (point)
    engine::Tweens::Move(money->transform(), point->position() + engine::Vector3{r, r, r}, 0.15f)
        .SetEase(engine::Ease::OutBack);
  // Appended in the order given, which lets ReverseLastCash take the newest one back with its
  // value.
  currencyList.push_back(CurrencyData{isNote, currency, money});
}

void CashOutManager::AnimateGiveCashText(float fromValue, float toValue) {
  engine::ui::Text* text = givenChangeText.get();
  if (!text) return;
  // On quick taps the earlier animation may still be running; two of them would write to the same
  // text in turn.
  givenTextTween_.Kill();
  // Only the shown text lags behind; the totals already hold the new value, so a check made during
  // the animation is right.
  givenTextTween_ = engine::Tweens::Value<float>(
                        this, nullptr,
                        [ref = engine::Ref<engine::ui::Text>(text)](const float& v) {
                          if (ref) ref->text = HelperStringFloat::GetDollarString(v);
                        },
                        toValue, 0.05f)
                        .From(fromValue);
}

// Compares whole cents, so equality is exact: with 250 owed, 200 shows yellow, 250 green and 300
// red.
void CashOutManager::CheckCashTextColor() {
  if (!givenChangeText) return;
  if (givenChangeAmount == changeAmount) givenChangeText->color = kExactColor;
  else if (givenChangeAmount > changeAmount) givenChangeText->color = kTooMuchColor;
  else givenChangeText->color = kTooLittleColor;
}

void CashOutManager::ReverseLastCash() {
  // With nothing left to take back, the whole count is reset instead.
  if (currencyList.empty()) return ResetCashChange();
  // Copied, because a reference into the list would dangle after the pop.
  const CurrencyData last = currencyList.back();
  currencyList.pop_back();
  const int32_t before = integerChangeValue;
  integerChangeValue -= last.value;
  if (engine::Object* money = last.currencyObject.get()) {
    // The money may still be on its way to the pile; that move has to stop before it is sent back.
    engine::Tweens::Kill(money->transform());
    if (instantiatePoint) {
      // The record has already left currencyList, so DestroyGivenCash no longer reaches this
      // object and the callback has to destroy it at the end of the move.
      engine::Tweens::Move(money->transform(), instantiatePoint->position(), 0.5f)
          .OnComplete([ref = engine::Ref<engine::Object>(money)] {
            if (ref) ref->world()->Destroy(ref.get());
          });
    } else {
      money->world()->Destroy(money);
    }
  }
  givenChangeAmount = integerChangeValue;
  AnimateGiveCashText(HelperStringFloat::ConvertFloatUp2PointValue(before),
                      HelperStringFloat::ConvertFloatUp2PointValue(integerChangeValue));
  CheckCashTextColor();
  if (UseTutorial() && payWithCashTutorial) payWithCashTutorial->OnUserReverseChange(last.value);
}

// Skips objects that are already gone, then empties the list so that it keeps no record of
// destroyed money.
void CashOutManager::DestroyGivenCash() {
  for (const CurrencyData& c : currencyList)
    if (engine::Object* money = c.currencyObject.get()) money->world()->Destroy(money);
  currencyList.clear();
}

void CashOutManager::ResetCashChange() {
  // Does not look at paymentOpen_, so ShowCashBillPanel can call it before the panel opens. The
  // totals go to zero together with the notes they count.
  givenChangeAmount = 0;
  integerChangeValue = 0;
  integerLastChangeValue = 0;
  recievedAmount = 0;
  // Stopped before the text is written, or its next step would overwrite the zero.
  givenTextTween_.Kill();
  SetText(givenChangeText, HelperStringFloat::GetDollarString(0));
  DestroyGivenCash();
  ShowTotalBill();
  CheckCashTextColor();
  if (UseTutorial() && payWithCashTutorial) payWithCashTutorial->OnUserClearCashChange();
}

void CashOutManager::CheckGivenCashBill() {
  if (paymentOpen_ != PaymentKind::Cash) return;
  // Assumed for now and taken back below when the change is exact.
  playHappy = true;
  const PaymentChecks::CashResult result = PaymentChecks::CheckCash(givenChangeAmount, changeAmount);
  engine::Log::Info("cash Difference : " + std::to_string(result.differenceCents));
  cashDifference = result.cashDifference;
  if (!result.accepted) {
    // With a limit of 2, the first wrong try only alerts. The second switches the tutorial on, and
    // ShowCashHands then clears the notes given so far.
    ++currentWrongForHands;
    if (currentWrongForHands >= maxWrongForHands) {
      SetUseTutorial(true);
      ShowCashHands();
    }
    WrongPayment();
    Alert(PaymentChecks::CashMessage(result));  // the notes stay on the counter to correct
    return;
  }
  if (result.exact) playHappy = false;
  else Alert(PaymentChecks::CashMessage(result));
  // The extra cents are the shop's loss of the day; the cash box still takes the bill.
  if (MarketManager* hub = MarketManager::instance) hub->otherCostValue += cashDifference;
  // The extra is passed on in pendingExtra_ before cashDifference is cleared, and both happen
  // ahead of OnBillSuccess.
  pendingExtra_ = cashDifference;
  cashDifference = 0;
  OnBillSuccess();
}

void CashOutManager::ShowCashHands() {
  if (!UseTutorial()) return;
  // The hand guides the player through the full change owed, so it has to start from an empty
  // count.
  ResetCashChange();
  givenChangeAmount = 0;
  SetText(givenChangeText, HelperStringFloat::GetDollarString(0));
  if (payWithCashTutorial) payWithCashTutorial->ShowStartHand(changeAmount);
}

// --- card ---

void CashOutManager::ShowCardBillPanel() {
  // Tests for either kind, so the card panel cannot open over a cash payment either.
  if (paymentOpen_ != PaymentKind::None) return;
  ShowTotalBill();
  SetShown(cardBillPanel, true);
  cardInputString.clear();
  SetText(billText, "$0");
  SetShown(simplePaymentPanel, false);
  SetShown(cashPaymentPanel, false);
  SetShown(cardPaymentPanel, true);
  SetShown(handIcon, false);
  paymentOpen_ = PaymentKind::Card;
  if (UseTutorial()) ShowCardHands();
  PlayClip(&AudioManager::showCardPanelClip);
}

void CashOutManager::CardInput(const std::string& value) {
  if (paymentOpen_ != PaymentKind::Card || !PaymentChecks::IsCardKey(value)) return;
  // A key that no longer fits is dropped before the tutorial hears of it, which keeps the tutorial
  // in step with the typed amount.
  if (!PaymentChecks::CanTypeMore(cardInputString)) return;
  if (UseTutorial() && payWithCardTutorial) payWithCardTutorial->OnUserInput(value);
  cardInputString += value;
  SetCardText();
}

void CashOutManager::RemoveCardInput() {
  if (paymentOpen_ != PaymentKind::Card) return;
  // pop_back on an empty string is undefined, so deleting with nothing typed leaves it alone; the
  // tutorial is told in either case.
  if (!cardInputString.empty()) cardInputString.pop_back();
  SetCardText();
  if (UseTutorial() && payWithCardTutorial) payWithCardTutorial->OnRemoveUserinput();
}

void CashOutManager::SetCardText() { SetText(billText, PaymentChecks::CardDisplay(cardInputString)); }

void CashOutManager::CheckCardInputBill() {
  if (paymentOpen_ != PaymentKind::Card) return;
  const PaymentChecks::CardResult result = PaymentChecks::CheckCard(cardInputString, totalBillAmount);
  // An empty entry takes over the input that the check reports for it.
  if (cardInputString.empty()) cardInputString = result.input;
  for (const std::string& line : PaymentChecks::CardLogLines(result, totalBillAmount)) engine::Log::Info(line);
  if (result.accepted()) {
    if (payWithCardTutorial) payWithCardTutorial->OnCompleted();
    OnBillSuccess();
    return;
  }
  // Cash and card share this count, so unless it is reset in between, one wrong try of each
  // reaches a limit of 2.
  ++currentWrongForHands;
  // Comes before ShowCardHands, which may start the tutorial again; the other way round would
  // reset the hand just shown.
  if (payWithCardTutorial) payWithCardTutorial->ResetData();
  if (currentWrongForHands >= maxWrongForHands) {
    SetUseTutorial(true);
    ShowCardHands();
  }
  WrongPayment();
  Alert("AlertMsg.CorrectAmount");
}

void CashOutManager::ShowCardHands() {
  if (!UseTutorial()) return;
  // The typed digits are cleared so that the hand can lead through the amount from its first key.
  cardInputString.clear();
  SetCardText();
  if (payWithCardTutorial) payWithCardTutorial->ShowStartHand(PaymentChecks::CardTutorialBill(totalBillAmount));
}

// Gives feedback only: no payment state changes, so the open panel accepts another try. The sound
// plays even when there is no customer to shake its head.
void CashOutManager::WrongPayment() {
  PlayClip(&AudioManager::wrongAmountClip);
  if (CustomerStateManager* customer = currentCustomer.get())
    customer->CrossFadeAnimation(customer->headNoAnim, 0.2f);
}

}  // namespace game
