// Serving the customers saved at the counter, by the player's own taps: the bill of the
// scanned goods, cash change given note by note, the card amount typed on the keypad, the
// wrong attempts and the hand that then helps, and what a paid bill books.
#include <gtest/gtest.h>

#include "checkout/CounterScene.h"
#include "data/CustomerChangeCashSO.h"
#include "engine/platform/Log.h"

namespace game::testing {
namespace {

class CounterPaymentTest : public CounterScene {
 protected:
  // Steps behind the counter, scans the cash payer's goods and takes its money, with
  // `owed` cents as the change it expects.
  void OpenCashPayment(int32_t owed) {
    OpenCounter();
    StepBehind();
    WaitForGoods();
    auto change = std::make_shared<CustomerChangeCashSO>();
    change->remainingCashList = {owed};
    First()->changeCashSO = change;
    ScanAll();
    TakeMoney();
    ASSERT_EQ(counter->PaymentOpen(), CashOutManager::PaymentKind::Cash);
  }
  std::string AnimatorState(CustomerStateManager* c) const { return c->animator->currentState(); }
};

TEST_F(CounterPaymentTest, ScannedGoodsMakeTheBillAndTheCustomerHoldsOutItsCash) {
  OpenCounter();
  StepBehind();
  WaitForGoods();
  CustomerStateManager* first = First();
  ASSERT_EQ(counter->scanProductsList.size(), 3u);
  // Each tap scans one item, once: a second tap on a scanned item adds nothing.
  BaseProduct* item = counter->scanProductsList.front().get();
  Tap(item->object());
  counter->OnProductScan(item);
  EXPECT_FLOAT_EQ(counter->totalBillAmount, 1.5f);
  EXPECT_EQ(counter->scannedText->text, "Scanned 1 of 3");
  EXPECT_FALSE(first->GetCashcardPos()->activeInHierarchy());
  ScanAll();
  // 1.50 + 1.20 + 0.90, kept at cents after every scan.
  EXPECT_FLOAT_EQ(counter->totalBillAmount, 3.6f);
  EXPECT_EQ(counter->totalBillTextList.front()->text, "$3.60");
  EXPECT_TRUE(first->boughtProductsList.empty());
  EXPECT_TRUE(first->GetCashcardPos()->activeInHierarchy());
  EXPECT_TRUE(counter->IsPaymentRunning());
  // While the customer pays the counter cannot be left, by the button or by Escape.
  hub->OnLeaveCashOutClick();
  EXPECT_TRUE(PointerPanel::EscapeTop());
  Step(40);
  EXPECT_TRUE(counter->isOnCashOut);
  EXPECT_FALSE(player->activeSelf());
}

TEST_F(CounterPaymentTest, WrongChangeIsRefusedUntilItIsRightAndTheHandHelpsAfterTwoTries) {
  OpenCashPayment(65);
  CustomerStateManager* customer = First();
  EXPECT_EQ(counter->recievedText->text, "$4.25");
  EXPECT_EQ(counter->changeCashText->text, "$0.65");
  const float cashBefore = hub->playerCash;

  Give({50, 10});
  EXPECT_EQ(counter->givenChangeText->color, (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
  Press("CashPaymentPanel/CashOkButton");
  EXPECT_EQ(Alert(), Term("AlertMsg.ChangeLess"));
  EXPECT_EQ(counter->currentWrongForHands, 1);
  EXPECT_FALSE(counter->UseTutorial());
  Step(20);
  EXPECT_EQ(AnimatorState(customer), "HeadNo");
  EXPECT_EQ(counter->currencyList.size(), 2u) << "the notes stay for correcting";

  Give({100, 5});  // 1.65 for 0.65: a dollar too much
  Press("CashPaymentPanel/CashOkButton");
  EXPECT_EQ(Alert(), Term("AlertMsg.HighChange"));
  EXPECT_EQ(counter->currentWrongForHands, 2);
  // The second wrong try switches the hand on; it starts from a cleared counter.
  EXPECT_TRUE(counter->UseTutorial());
  EXPECT_TRUE(counter->currencyList.empty());
  EXPECT_EQ(counter->payWithCashTutorial->pointedValue(), 50);
  Give({50});
  EXPECT_EQ(counter->payWithCashTutorial->pointedValue(), 10);
  Give({10, 5});
  EXPECT_EQ(counter->payWithCashTutorial->pointedValue(), PayWithCashTutorial::okButtonValue);
  EXPECT_EQ(counter->givenChangeText->color, engine::Color::Green());
  EXPECT_FLOAT_EQ(hub->playerCash, cashBefore) << "nothing booked by wrong tries";

  Press("CashPaymentPanel/CashOkButton");
  // The same bill completed again (a confirm in the same moment, a cashier) books nothing more.
  hub->OnCashOkClick();
  counter->OnBillSuccess();
  StepSeconds(0.5);
  EXPECT_EQ(AnimatorState(customer), "HeadYes");
  EXPECT_FALSE(counter->UseTutorial());
  EXPECT_EQ(counter->currentWrongForHands, 0);
  EXPECT_FLOAT_EQ(hub->playerCash, cashBefore + 3.6f);
  EXPECT_FLOAT_EQ(hub->incomeValue, 3.6f);
  EXPECT_FLOAT_EQ(hub->otherCostValue, 0);
  EXPECT_EQ(hub->satisfiedCustomer, 1);
  EXPECT_EQ(counter->BillsPaid(), 1);
}

TEST_F(CounterPaymentTest, ExtraCentsArePaidAndBookedAsTheDaysOtherCost) {
  OpenCashPayment(65);
  auto* fake = hub->object()->AddComponent<FakeChallenges>();
  hub->challengeSystem = fake;
  const float cashBefore = hub->playerCash;
  const StoreGlobalDataSO& record = *SharedGameData::Instance().storeGlobalData;
  const float earnedBefore = record.totalEarnedCash;
  const int servedBefore = record.totalServedCustomers;
  const int experienceBefore = record.totalExperience;
  CustomerStateManager* customer = First();

  Give({50, 20});  // 5 cents too much
  EXPECT_EQ(counter->givenChangeText->color, engine::Color::Red());
  Press("CashPaymentPanel/CashOkButton");
  EXPECT_EQ(Alert(), "You Gave Extra $0.05 Change");
  StepSeconds(0.5);
  EXPECT_EQ(AnimatorState(customer), "Happy");
  // The till takes the whole bill; the 5 cents given away are the day's other cost.
  EXPECT_FLOAT_EQ(hub->playerCash, cashBefore + 3.6f);
  EXPECT_NEAR(hub->otherCostValue, 0.05f, 1e-6f);
  EXPECT_FLOAT_EQ(record.totalEarnedCash, earnedBefore + 3.6f);
  EXPECT_EQ(record.totalServedCustomers, servedBefore + 1);
  EXPECT_EQ(record.totalExperience, experienceBefore + CashOutManager::kBillExperience);
  EXPECT_EQ(fake->steps, std::vector<HubChallenge>{HubChallenge::EarnCash});

  // The customer leaves with its bag, the next one steps up and lays out its goods.
  ASSERT_TRUE(RunUntil(400, [&] { return counter->customerList.size() == 1 && !counter->scanProductsList.empty(); }));
  EXPECT_EQ(std::string(customer->StateName()), "CustomerCheckoutExitShopState");
  EXPECT_EQ(First()->counterStandIndex, 0);
  EXPECT_TRUE(counter->currencyList.empty());
  EXPECT_EQ(counter->totalBillTextList.front()->text, "$0.00");
}

TEST_F(CounterPaymentTest, CardAmountsAreTypedOnTheKeypad) {
  OpenCounter();
  StepBehind();
  WaitForGoods();
  First()->cashType = CashType::Card;
  ScanAll();
  TakeMoney();
  ASSERT_EQ(counter->PaymentOpen(), CashOutManager::PaymentKind::Card);
  EXPECT_EQ(counter->billText->text, "$0");
  const float cashBefore = hub->playerCash;

  Type("3.600000001");  // nine keys: the ninth is not taken
  EXPECT_EQ(counter->cardInputString, "3.600000");
  EXPECT_EQ(counter->billText->text, "$3.600000");
  for (int i = 0; i < 8; ++i) Press("CardPaymentPanel/Key_Remove");
  EXPECT_EQ(counter->billText->text, "$0");

  Type("3..6");  // not a number: refused, nothing breaks
  Press("CardPaymentPanel/Key_Ok");
  EXPECT_EQ(Alert(), Term("AlertMsg.CorrectAmount"));
  EXPECT_EQ(counter->cardInputString, "3..6") << "the typed amount stays";
  EXPECT_TRUE(engine::Log::Contains("Cashout : String Input 3..6 & 3.6 Match Failed"));
  for (int i = 0; i < 4; ++i) Press("CardPaymentPanel/Key_Remove");
  Press("CardPaymentPanel/Key_Ok");  // nothing typed checks 0: the second wrong try
  EXPECT_EQ(counter->currentWrongForHands, 2);
  EXPECT_TRUE(counter->UseTutorial());
  EXPECT_EQ(counter->payWithCardTutorial->pointedKey(), "3");
  EXPECT_FLOAT_EQ(hub->playerCash, cashBefore);

  Type("3.60");
  EXPECT_EQ(counter->payWithCardTutorial->pointedKey(), "ok");
  Press("CardPaymentPanel/Key_Ok");
  EXPECT_TRUE(engine::Log::Contains("Cashout : Float Value Matched"));
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(hub->playerCash, cashBefore + 3.6f);
  EXPECT_FALSE(counter->UseTutorial());
}

}  // namespace
}  // namespace game::testing
