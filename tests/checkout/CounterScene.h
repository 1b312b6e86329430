#pragma once
#include <string>

#include "checkout/CashOutManager.h"
#include "customers/CustomerScene.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "store/HelperStringFloat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/PointerPanel.h"

namespace game::testing {

// The store opened on a save with two customers at the counter (a cash payer with three
// items, a card payer with two), played through the player's own taps: on the goods and
// the held-out money through the counter camera, on the panels' buttons by name.
class CounterScene : public CustomerScene {
 protected:
  void OpenCounter(const std::string& fixture = "counter_customers") {
    OpenShop(fixture);
    FindPlayer();
    ASSERT_TRUE(RunUntil(1200, [&] { return counter->customerList.size() == 2; })) << LogText();
  }
  // Builds the store scene on the records as they are now (read before by LoadRecords).
  void BuildScene() {
    world = std::make_unique<engine::World>();
    BuildStoreWorld(*world);
    store = AddStoreStock(*world);
    spawner = AddCustomers(*world);
    counter = spawner->cashOutManager.get();
    hub = AddStoreHub(*world);
    ASSERT_TRUE(RunUntil(2000, [&] { return store->IsStoreReady(); }));
    FindPlayer();
  }
  // Quits and opens the store again on what the save folder holds.
  void RestartStore() {
    engine::SaveQueue::Shared().Flush();
    world.reset();
    PlayerServices::Clear();
    LoadRecords();
    BuildScene();
  }
  void FindPlayer() {
    player = world->Find(store_names::kPlayer);
    inventory = player->GetComponent<Inventory>();
    aim = player->GetComponent<PlayerInteractionHanlder>();
  }
  void StepBehind() {
    counter->StartUsingCashOut();
    ASSERT_TRUE(RunUntil(120, [&] { return counter->isOnCashOut; }));
  }
  // Until the first customer's goods lie still on the counter.
  void WaitForGoods() {
    ASSERT_TRUE(RunUntil(1200, [&] {
      if (counter->scanProductsList.empty()) return false;
      for (const auto& p : counter->scanProductsList)
        if (!p || p->IsMoving()) return false;
      return true;
    })) << LogText();
  }
  CustomerStateManager* First() const {
    return counter->customerList.empty() ? nullptr : counter->customerList.front().get();
  }
  // A finger down and up where the counter camera shows the object.
  void Tap(const engine::Object* target) {
    ASSERT_TRUE(target);
    const engine::Vector3 s = counter->ScreenPointOf(target);
    ASSERT_GT(s.z, 0);
    engine::Input& input = world->System<engine::Input>();
    const float windowY = input.screenSize().y - s.y;
    input.PointerDown(7, s.x, windowY);
    Step(1);
    input.PointerUp(7, s.x, windowY);
    Step(1);
  }
  void ScanAll() {
    while (!counter->scanProductsList.empty()) Tap(counter->scanProductsList.front()->object());
  }
  // Taps what the first customer holds out and waits for its bill panel.
  void TakeMoney() {
    CustomerStateManager* c = First();
    ASSERT_TRUE(c);
    ASSERT_TRUE(RunUntil(60, [&] { return c->GetCashcardPos()->activeInHierarchy(); }));
    StepSeconds(0.5);  // held out
    Tap(c->GetCashcardPos());
    ASSERT_TRUE(RunUntil(120, [&] { return counter->PaymentOpen() != CashOutManager::PaymentKind::None; }));
  }
  void Press(const std::string& button) {
    engine::Transform* t = counter->counterView->transform()->Find(button);
    ASSERT_TRUE(t) << button;
    auto* b = t->object()->GetComponent<engine::ui::Button>();
    ASSERT_TRUE(b && t->object()->activeInHierarchy()) << button;
    b->Click();
    Step(1);
  }
  // The notes and coins, in cents, from the change panel.
  void Give(std::initializer_list<int> cents) {
    for (int c : cents) Press("CashPaymentPanel/Money_" + std::to_string(c));
  }
  void Type(const std::string& keys) {
    for (char k : keys) Press(k == '.' ? "CardPaymentPanel/Key_Point" : "CardPaymentPanel/Key_" + std::string(1, k));
  }
  static std::string Term(const char* term) { return engine::Localization::Shared().Get(term); }
  std::string Alert() const { return hub->alertMessageText ? hub->alertMessageText->text : ""; }
};

}  // namespace game::testing
