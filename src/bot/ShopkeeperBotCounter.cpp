// The shopkeeper bot at the checkout counter: it steps behind the counter, taps each of the
// first customer's goods to scan it, taps the cash or card held out, and gives the change
// note by note or types the card amount, as a player does on the counter's screen.
#include <cmath>
#include <cstdio>

#include "bot/BotBody.h"
#include "bot/BotScreen.h"
#include "bot/ShopkeeperBot.h"
#include "checkout/CashCounterInteractable.h"
#include "checkout/CashOutManager.h"
#include "customers/CustomerSpawner.h"
#include "customers/CustomerStateManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "fixtures/BaseProduct.h"
#include "store/GameClockHandler.h"
#include "store/MarketManager.h"

namespace game {

namespace {

constexpr double kCounterSeconds = 30;  // longest a step at the counter may take
constexpr double kLastCustomersSeconds = 300;  // game seconds the last customers may take to leave
// Where the bot stands to step behind the counter: by its end nearest the window, off the
// queue that runs along +X from the counter's middle.
constexpr engine::Vector3 kCounterApproach{-4.4f, 0, -4.25f};
// The notes and coins the change is given in, largest first (cents).
constexpr int kChange[] = {5000, 2000, 1000, 500, 100, 50, 20, 10, 5, 1};

CashOutManager* Counter() {
  const CustomerSpawner* spawner = CustomerSpawner::instance;
  return spawner ? spawner->cashOutManager.get() : nullptr;
}

bool OnScreen(const engine::Vector3& s, const engine::Vector2& screen) {
  return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= screen.x && s.y <= screen.y;
}

// The card amount as a player types it: the bill with two decimals.
std::string CardText(float bill) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(bill));
  return text;
}

int CustomersInShop() {
  const MarketManager* hub = MarketManager::instance;
  return hub && hub->customerSpawner ? hub->customerSpawner->CustomerWentToshopCount() : 0;
}

}  // namespace

engine::Routine ShopkeeperBot::MindTheShop() {
  doing_ = "minding the shop";
  MarketManager* hub = MarketManager::instance;
  engine::Ref<GameClockHandler> clock = hub ? hub->gameClockHandler.get() : nullptr;
  // Behind the counter from the opening: the customers come to it.
  co_await StepBehindCounter();
  double afterEnd = 0;
  while (!Stopped()) {
    const bool ended = !clock || clock->IsDayEnded;
    if (CustomersWaiting()) {
      co_await ServeCustomer();
      doing_ = "minding the shop";
      continue;
    }
    if (ended && CustomersInShop() == 0) break;
    if (ended && (afterEnd += 0.5) > kLastCustomersSeconds) {
      Fail("closing the day: " + std::to_string(CustomersInShop()) + " customers stay in the shop after its end");
      co_return;
    }
    co_await Pause(0.5);
  }
  co_await LeaveCounter();
}

bool ShopkeeperBot::CustomersWaiting() const {
  const CashOutManager* counter = Counter();
  return counter && !counter->customerList.empty();
}

engine::Routine ShopkeeperBot::StepBehindCounter() {
  CashOutManager* counter = Counter();
  if (!counter || counter->isOnCashOut || !counter->cashCounterInteractable) co_return;
  doing_ = "stepping behind the counter";
  engine::Ref<CashOutManager> ref = counter;
  co_await Use(counter->cashCounterInteractable->object(), kCounterApproach);
  const std::function<bool()> arrived = [ref] { return !ref || (ref->isOnCashOut && !ref->IsCameraMoving()); };
  co_await WaitFor(arrived, kCounterSeconds, "the counter view does not open");
}

engine::Routine ShopkeeperBot::LeaveCounter() {
  CashOutManager* counter = Counter();
  if (!counter || !counter->isOnCashOut) co_return;
  doing_ = "leaving the counter";
  engine::Ref<CashOutManager> ref = counter;
  const std::function<bool()> leavable = [ref] { return !ref || ref->CanLeaveCounter(); };
  co_await WaitFor(leavable, kCounterSeconds, "the counter cannot be left");
  engine::ui::Button* leave = ref ? BotScreen::FindButton(ref->counterView.get(), "LeaveCounterButton") : nullptr;
  co_await TapButton(leave, "the leave button");
  const std::function<bool()> left = [] { return BotBody::CanWalk(); };
  co_await WaitFor(left, kCounterSeconds, "the player does not come back from the counter");
}

// One customer from the first scan to the paid bill.
engine::Routine ShopkeeperBot::ServeCustomer() {
  engine::Ref<CashOutManager> counter = Counter();
  if (!counter) co_return;
  doing_ = "serving a customer";
  const std::function<bool()> goods = [counter] { return !counter || !counter->scanProductsList.empty() || counter->PaymentOpen() != CashOutManager::PaymentKind::None; };
  co_await WaitFor(goods, kCounterSeconds, "the first customer lays no goods on the counter");
  if (Stopped()) co_return;
  co_await Pause(0.6);  // the goods glide onto the counter
  const engine::Vector2 screen = object()->world()->System<engine::Input>().screenSize();
  float bill = 0;
  std::map<Product_Type, int> scanned;
  for (int guard = 0; counter && !counter->scanProductsList.empty() && !Stopped() && guard < 64; ++guard) {
    engine::Ref<BaseProduct> product = counter->scanProductsList.front().get();
    const engine::Vector3 s = product ? counter->ScreenPointOf(product->object()) : engine::Vector3(0, 0, -1);
    if (!product || !OnScreen(s, screen)) {
      Fail("serving: a product on the counter is not on the screen");
      co_return;
    }
    const float price = product->currentPrice;
    const Product_Type type = product->productType;
    hands_->TapAt({s.x, s.y});
    co_await Pause(0.3);
    if (product && !counter->scanProductsList.empty() && counter->scanProductsList.front().get() == product.get()) {
      Fail("serving: tapping a product on the counter does not scan it");
      co_return;
    }
    bill = std::round((bill + price) * 100.0f) / 100.0f;
    ++scanned[type];
  }
  co_await TakePayment(counter.get(), bill);
  if (Stopped()) co_return;
  ledger_.paid += bill;
  ++ledger_.servedCustomers;
  for (const auto& [type, n] : scanned) ledger_.sold[type] += n;
  const std::function<bool()> gone = [counter] { return !counter || !counter->IsPaymentRunning(); };
  co_await WaitFor(gone, kCounterSeconds, "the paid customer does not leave the counter");
}

engine::Routine ShopkeeperBot::TakePayment(CashOutManager* paying, float bill) {
  engine::Ref<CashOutManager> counter = paying;
  doing_ = "taking a payment";
  engine::Ref<CustomerStateManager> customer = counter->currentCustomer.get();
  const std::function<bool()> heldOut = [customer] {
    const engine::Object* o = customer ? customer->GetCashcardPos() : nullptr;
    return o && o->activeInHierarchy();
  };
  co_await WaitFor(heldOut, kCounterSeconds, "the customer holds out neither cash nor card");
  if (Stopped() || !customer) co_return;
  co_await Pause(0.5);
  const engine::Vector3 s = counter->ScreenPointOf(customer->GetCashcardPos());
  hands_->TapAt({s.x, s.y});
  const std::function<bool()> open = [counter] { return !counter || counter->PaymentOpen() != CashOutManager::PaymentKind::None; };
  co_await WaitFor(open, kCounterSeconds, "tapping what the customer holds out opens no bill");
  if (Stopped() || !counter) co_return;
  engine::Object* view = counter->counterView.get();
  if (counter->PaymentOpen() == CashOutManager::PaymentKind::Cash) {
    // The change owed shows on the panel; it is given largest note first.
    int owed = counter->changeAmount;
    for (int value : kChange)
      while (owed >= value && !Stopped()) {
        engine::ui::Button* money = BotScreen::FindButton(view, "Money_" + std::to_string(value));
        co_await TapButton(money, "a note or coin");
        owed -= value;
      }
    engine::ui::Button* ok = BotScreen::FindButton(view, "CashOkButton");
    co_await TapButton(ok, "the change's confirm button");
  } else {
    for (char c : CardText(bill)) {
      const std::string key = c == '.' ? "Key_Point" : std::string("Key_") + c;
      engine::ui::Button* keyButton = BotScreen::FindButton(view, key);
      co_await TapButton(keyButton, "a key of the keypad");
    }
    engine::ui::Button* ok = BotScreen::FindButton(view, "Key_Ok");
    co_await TapButton(ok, "the keypad's confirm key");
  }
  const std::function<bool()> paid = [counter] { return !counter || counter->PaymentOpen() == CashOutManager::PaymentKind::None; };
  co_await WaitFor(paid, 5, "the payment is refused");
}

}  // namespace game
