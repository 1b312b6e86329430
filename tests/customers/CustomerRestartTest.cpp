// The game cut mid-day and started again on its save folder: every product that was in the
// shop at the cut (on the shelves, in the boxes, in a customer's hands or basket, on the
// counter, scanned into a bill not yet paid) is, once the restored customers are served,
// either in the shop or sold; none is lost and none is sold twice.
#include <algorithm>
#include <map>
#include <set>

#include "checkout/CounterScene.h"
#include "customers/CustomersReport.h"
#include "delivery/BaseDeliveryBox.h"
#include "fixtures/BaseProduct.h"

namespace game::testing {
namespace {

using Tally = std::map<Product_Type, int>;

class CustomerRestartTest : public CounterScene {
 protected:
  // The shelves stocked and two customers waiting at the counter.
  void OpenStockedShopWithQueue() {
    UseFixture("stocked_shop");
    OpenCounter("counter_customers");
  }

  // Every product in the shop by kind, counted from the scene itself: shelves, boxes, the
  // goods of every customer (held, in the basket, on its way from the shelf) and those on
  // the counter, plus the ones the player scanned into the bill that is not yet paid.
  Tally Stock() const {
    Tally tally;
    for (const auto& piece : store->furnitureInStore)
      if (piece)
        for (const auto& cabinet : piece->CabinetList)
          if (cabinet)
            for (const auto& p : cabinet->productList)
              if (p) ++tally[p->productType];
    for (const auto& box : store->spawnDeliveryBoxesList)
      if (box)
        for (const auto& item : box->itemsList)
          if (const BaseProduct* p = item ? item->GetComponent<BaseProduct>() : nullptr) ++tally[p->productType];
    std::set<const BaseProduct*> seen;
    auto add = [&](const BaseProduct* p) {
      if (p && seen.insert(p).second) ++tally[p->productType];
    };
    auto addCustomers = [&](const std::vector<engine::Ref<CustomerStateManager>>& list) {
      for (const auto& c : list) {
        if (!c) continue;
        for (const auto& p : c->boughtProductsList) add(p.get());
        add(c->currentProduct.get());
      }
    };
    addCustomers(spawner->createdCustomers);
    addCustomers(spawner->wentoShopCustomerList);
    addCustomers(counter->customerList);
    for (const auto& p : counter->scanProductsList) add(p.get());
    for (const auto& [type, n] : scannedUnpaid) tally[type] += n;
    return tally;
  }

  // Taps `count` of the first customer's goods on the counter into the bill.
  void ScanSome(size_t count) {
    for (size_t i = 0; i < count && !counter->scanProductsList.empty(); ++i) {
      ++scannedUnpaid[counter->scanProductsList.front()->productType];
      Tap(counter->scanProductsList.front()->object());
    }
  }
  // Serves the first customer in the queue: scans the rest of its goods, takes its card and
  // types the bill; returns once the bill is booked.
  void ServeFirst() {
    WaitForGoods();
    First()->cashType = CashType::Card;
    ScanSome(counter->scanProductsList.size());
    ASSERT_TRUE(counter->scanProductsList.empty());
    TakeMoney();
    counter->cardInputString = HelperStringFloat::GetGeneralString(counter->totalBillAmount);
    const int paid = counter->BillsPaid();
    Press("CardPaymentPanel/Key_Ok");
    ASSERT_TRUE(RunUntil(60, [&] { return counter->BillsPaid() == paid + 1; })) << LogText();
    for (const auto& [type, n] : scannedUnpaid) sold[type] += n;
    scannedUnpaid.clear();
  }
  // Serves every customer who came back, until no one holds goods or waits at the counter.
  void ServeEveryone() {
    StepBehind();
    for (int served = 0; served < 20; ++served) {
      const bool someoneLeft = RunUntil(60 * 60, [&] { return !counter->customerList.empty() || HeldInShop() == 0; });
      ASSERT_TRUE(someoneLeft) << LogText();
      if (counter->customerList.empty()) return;
      ServeFirst();
      ASSERT_TRUE(RunUntil(600, [&] { return !counter->IsPaymentRunning(); }));
    }
    FAIL() << "still customers after 20 bills";
  }
  int HeldInShop() const {
    int held = 0;
    for (const auto& [type, n] : Stock()) held += n;
    return held - ShelfAndBoxes();
  }
  int ShelfAndBoxes() const {
    int n = store->TotalProductsInAllRacks();
    for (const auto& box : store->spawnDeliveryBoxesList)
      if (box) n += static_cast<int>(box->itemsList.size());
    return n;
  }

  // The cut: what was in the shop, the restart, every restored customer served, and the
  // books per product: what is in the shop now plus what was sold since is what there was.
  void RestartServeAndCheck(const char* moment) {
    SCOPED_TRACE(moment);
    const Tally atCut = Stock();
    scannedUnpaid.clear();  // the running bill ends with the cut
    RestartStore();
    StepSeconds(1);
    ServeEveryone();
    StepSeconds(3);  // the last one thanked and out of the queue's file
    Tally now = Stock();
    for (const auto& [type, n] : sold) now[type] += n;
    for (const auto& [type, n] : atCut)
      EXPECT_EQ(now[type], n) << EnumName(type) << ": " << n << " at the cut";
    for (const auto& [type, n] : now)
      EXPECT_TRUE(atCut.count(type) || n == 0) << EnumName(type) << ": " << n << " that never were";
    EXPECT_EQ(HeldInShop(), 0);
    // And the day's end left nothing behind in the records: a further restart brings the
    // same shop back, with no one at the counter.
    const Tally after = Stock();
    RestartStore();
    StepSeconds(3);
    EXPECT_EQ(Stock(), after);
    EXPECT_TRUE(counter->customerList.empty());
  }

  Tally scannedUnpaid;  // scanned into the running bill, not yet paid
  Tally sold;           // in bills booked since the cut
};

TEST_F(CustomerRestartTest, CutWhileACustomerTakesAProductFromTheShelf) {
  OpenStockedShopWithQueue();
  store->isStoreOpen = true;
  ASSERT_TRUE(RunUntil(60 * 180, [&] {
    for (const auto& c : spawner->createdCustomers)
      if (c && c->currentProduct && !c->boughtProductsList.empty()) return true;  // a second pick under way
    return false;
  })) << LogText();
  RestartServeAndCheck("a product between the shelf and the hand, another in the basket");
}

TEST_F(CustomerRestartTest, CutWithGoodsHalfScannedWhileAnotherCustomerJoinsTheQueue) {
  OpenStockedShopWithQueue();
  StepBehind();
  WaitForGoods();
  ASSERT_GE(counter->scanProductsList.size(), 2u);
  ScanSome(1);
  // The queue's file is written again as a shopper joins it, with the first customer's
  // scanned product no longer in its basket.
  store->isStoreOpen = true;
  ASSERT_TRUE(RunUntil(60 * 240, [&] { return counter->customerList.size() == 3; })) << LogText();
  RestartServeAndCheck("one product scanned into an unpaid bill");
}

TEST_F(CustomerRestartTest, CutRightAfterABillIsPaid) {
  OpenStockedShopWithQueue();
  StepBehind();
  ServeFirst();
  ASSERT_EQ(counter->customerList.size(), 2u) << "still thanked at the counter";
  sold.clear();  // sold before the cut
  RestartServeAndCheck("the paid customer still at the counter");
}

// The run report names the customers brought back at the counter, who are in the shop but
// not of the spawner's pool, with their goods and their places in the queue.
TEST_F(CustomerRestartTest, TheReportListsTheCustomersBroughtBackAtTheCounter) {
  OpenCounter("counter_customers");
  for (const auto& c : counter->customerList)
    ASSERT_EQ(std::count(spawner->createdCustomers.begin(), spawner->createdCustomers.end(), c), 0);
  const nlohmann::ordered_json r = CustomersReport(*world);
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["pool"], spawner->createdCustomers.size());
  EXPECT_EQ(r["brought_back"], 2) << r.dump();
  EXPECT_EQ(r["in_queue"], 2);
  ASSERT_EQ(r["customers"].size(), spawner->createdCustomers.size() + 2);
  std::multiset<int> stands;
  size_t goods = 0;
  for (const auto& c : r["customers"]) {
    if (c["stand"].is_null()) continue;
    stands.insert(c["stand"].get<int>());
    goods += c["products"].size();
  }
  EXPECT_EQ(stands, (std::multiset<int>{0, 1}));
  EXPECT_EQ(goods, 5u);  // three of the cash payer's, two of the card payer's
}

}  // namespace
}  // namespace game::testing
