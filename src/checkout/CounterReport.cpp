/*
 * Builds a JSON snapshot of the checkout counter by reading the live CashOutManager. CounterReport
 * looks up the counter and fills the keys in a fixed order, with the helpers supplying the nested
 * customer, payment and tap values. A missing counter, first customer, open payment or visible tap
 * point is written as null. The list of payments is filtered to the current day, while the bill
 * count is not.
 */
#include "checkout/CounterReport.h"

#include "checkout/CashOutManager.h"
#include "data/EnumNames.h"
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "store/MarketManager.h"

namespace game {

namespace {

// Holds only what the customer itself knows; the caller adds "holdsOut", which also needs the
// world and the counter.
nlohmann::ordered_json CustomerJson(const CustomerStateManager& customer) {
  nlohmann::ordered_json c;
  c["identity"] = EnumName(customer.customerIdentity);
  c["state"] = customer.StateName();
  c["standIndex"] = customer.counterStandIndex;
  c["cashType"] = EnumName(customer.cashType);
  return c;
}

// Where a tap reaches the object through the counter camera: window pixels from the
// top-left corner, as input scripts and bots tap; null while the object is behind it.
nlohmann::ordered_json TapPoint(engine::World& world, const CashOutManager& counter, const engine::Object* target) {
  // The z value is the depth in front of the camera, so zero or less means there is no point to
  // tap.
  const engine::Vector3 s = counter.ScreenPointOf(target);
  if (s.z <= 0) return nullptr;
  const float height = world.System<engine::Input>().screenSize().y;
  // Screen points count y from the bottom, taps from the top. On a window 720 high, y 300 becomes
  // 420. The two numbers form a JSON array.
  return {std::lround(s.x), std::lround(height - s.y)};
}

// Call it only while a payment is open: any kind other than cash is reported as "Card".
nlohmann::ordered_json PaymentJson(const CashOutManager& counter) {
  nlohmann::ordered_json p;
  p["kind"] = counter.PaymentOpen() == CashOutManager::PaymentKind::Cash ? "Cash" : "Card";
  if (counter.PaymentOpen() == CashOutManager::PaymentKind::Cash) {
    // The received amount is in dollars but the change is in cents: a bill of 7.35 with 65 owed
    // shows 8 received.
    p["received"] = counter.recievedAmount;
    p["changeOwed"] = counter.changeAmount;
    p["changeGiven"] = counter.givenChangeAmount;
    // Made an array explicitly, so that no notes reads as [] and not as null.
    nlohmann::ordered_json notes = nlohmann::ordered_json::array();
    for (const CurrencyData& c : counter.currencyList) notes.push_back(c.value);
    p["notes"] = notes;
  } else {
    p["typed"] = counter.cardInputString;
  }
  p["wrongAttempts"] = counter.currentWrongForHands;
  p["tutorialHand"] = counter.UseTutorial();
  return p;
}

}  // namespace

nlohmann::ordered_json CounterReport(engine::World& world) {
  CashOutManager* counter = world.FindObjectOfType<CashOutManager>();
  if (!counter) return nullptr;
  nlohmann::ordered_json r;
  // The cashier is tested first and wins over the player if both are set.
  r["worker"] = counter->cashier ? "cashier" : counter->isOnCashOut ? "player" : "nobody";
  r["cameraMoving"] = counter->IsCameraMoving();
  r["queue"] = counter->customerList.size();
  const CustomerStateManager* first = counter->customerList.empty() ? nullptr : counter->customerList.front().get();
  r["firstCustomer"] = first ? CustomerJson(*first) : nlohmann::ordered_json(nullptr);
  if (first && r["firstCustomer"].is_object()) {
    const engine::Object* held = first->GetCashcardPos();
    // An object that is switched off, itself or through a parent, gives null; one behind the
    // camera gets null from TapPoint.
    r["firstCustomer"]["holdsOut"] = held && held->activeInHierarchy() ? TapPoint(world, *counter, held)
                                                                        : nlohmann::ordered_json(nullptr);
  }
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const engine::Ref<BaseProduct>& ref : counter->scanProductsList) {
    const BaseProduct* product = ref.get();
    // Empty references are skipped, so "onCounter" can be shorter than the counter's own list.
    if (!product) continue;
    nlohmann::ordered_json item;
    item["productType"] = EnumName(product->productType);
    item["price"] = product->currentPrice;
    item["tap"] = TapPoint(world, *counter, product->object());
    items.push_back(item);
  }
  r["onCounter"] = items;
  r["scanned"] = counter->ScannedCount();
  r["bill"] = counter->totalBillAmount;
  r["payment"] = counter->PaymentOpen() == CashOutManager::PaymentKind::None ? nlohmann::ordered_json(nullptr)
                                                                             : PaymentJson(*counter);
  // Falls back to day 0 just as OnBillSuccess does, so payments recorded without a market manager
  // still match here.
  const int day = MarketManager::instance ? MarketManager::instance->currentDay : 0;
  nlohmann::ordered_json today = nlohmann::ordered_json::array();
  for (const CashOutManager::CounterPayment& p : counter->payments) {
    if (p.day != day) continue;
    nlohmann::ordered_json j;
    j["kind"] = EnumName(p.kind);
    j["bill"] = p.bill;
    j["changeOwed"] = p.changeOwed;
    j["changeGiven"] = p.changeGiven;
    j["extraChange"] = p.extraChange;
    today.push_back(j);
  }
  r["paymentsToday"] = today;
  // Counts the bills booked by BookBill whatever their day, so it can exceed the length of
  // "paymentsToday".
  r["billsPaid"] = counter->BillsPaid();
  return r;
}

}  // namespace game
