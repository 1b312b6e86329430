// A shopper's trip through the whole store scene: from the street into the open shop,
// between the shelves, and into the queue at the counter.
#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "customers/CustomerScene.h"

namespace game::testing {
namespace {

class CustomerTripTest : public CustomerScene {};

// The states a customer passed through, each once per stretch.
struct StateTrail {
  std::vector<std::string> names;
  void Note(const CustomerStateManager* c) {
    const std::string now = c->StateName();
    if (names.empty() || names.back() != now) names.push_back(now);
  }
};

TEST_F(CustomerTripTest, AShopperComesInTakesProductsAndQueuesWithItsStandSaved) {
  OpenShop("stocked_shop");
  store->isStoreOpen = true;
  const int stockBefore = ShelfStock();
  ASSERT_GT(stockBefore, 0);
  // The first four are on the street at once.
  ASSERT_TRUE(RunUntil(60, [&] { return Customers().size() == 4u; }));

  std::map<CustomerStateManager*, StateTrail> trails;
  CustomerStateManager* first = nullptr;
  ASSERT_TRUE(RunUntil(60 * 120, [&] {
    for (CustomerStateManager* c : Customers()) trails[c].Note(c);
    first = InState({"CustomerSubmitProductState"});
    return first != nullptr;
  })) << LogText();
  const StateTrail& trail = trails[first];
  // The trip in order: street, the door, a rack, picking, (more racks), the counter, the stand.
  ASSERT_GE(trail.names.size(), 6u);
  EXPECT_EQ(trail.names[0], "WalkToShopState");
  EXPECT_EQ(trail.names[1], "GoToDestinationState");
  EXPECT_TRUE(std::find(trail.names.begin(), trail.names.end(), "CustomerPickProductState") != trail.names.end());
  const std::vector<std::string> end(trail.names.end() - 4, trail.names.end());
  EXPECT_EQ(end, (std::vector<std::string>{"CustomerCheckOutDescision", "CustomerCheckOutState", "CustomerGoStandState",
                                           "CustomerSubmitProductState"}));

  // What it holds left the shelves, and the shelves' file says so.
  ASSERT_FALSE(first->boughtProductsList.empty());
  EXPECT_LE(static_cast<int>(first->boughtProductsList.size()), first->productsToBuyCount);
  Step(1);
  EXPECT_EQ(ShelfStock() + HeldByCustomers(), stockBefore);
  engine::SaveQueue::Shared().Flush();
  const auto furniture = nlohmann::json::parse(ReadSave("StoreBoughtFurnitures"));
  int saved = 0;
  for (const auto& piece : furniture["furnitureList"])
    for (const auto& cab : piece["cabinetList"]) saved += cab["productCount"].get<int>();
  EXPECT_EQ(saved, ShelfStock());

  // First in the queue, at stand 0, and in the counter's file with what it carries.
  ASSERT_FALSE(counter->customerList.empty());
  EXPECT_EQ(counter->customerList.front().get(), first);
  EXPECT_EQ(first->counterStandIndex, 0);
  EXPECT_EQ(counter->currentCustomer.get(), first);
  EXPECT_LT(glm::distance(first->transform()->position(), counter->StandPoint(0)->position()), 0.05f);
  const auto queue = nlohmann::json::parse(ReadSave("CounterCustomerData"));
  ASSERT_GE(queue["counterCustomerList"].size(), 1u);
  EXPECT_EQ(queue["counterCustomerList"][0]["customerIdenty"].get<int>(), static_cast<int>(first->customerIdentity));
  EXPECT_EQ(queue["counterCustomerList"][0]["standIndex"].get<int>(), 0);
  EXPECT_EQ(queue["counterCustomerList"][0]["productList"].size(), first->boughtProductsList.size());
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// After the bill: out of the door with the shopping bag, home along an exit path, a moment
// out of sight, and back on the street for the next trip; one rebuilt from a save goes for good.
TEST_F(CustomerTripTest, APaidCustomerLeavesWithItsBagWalksHomeAndComesBackForTheNextTrip) {
  OpenShop("stocked_shop", [&] { spawner->customerPrefabs.clear(); });
  store->isStoreOpen = true;
  CustomerStateManager* paid = MakeCustomer(0);
  CustomerStateManager* rebuilt = MakeCustomer(1);
  rebuilt->trashYourself = true;
  engine::Ref<CustomerStateManager> rebuiltRef = rebuilt;
  for (CustomerStateManager* c : {paid, rebuilt}) {
    spawner->spawnCustomersList.push_back(c);
    ASSERT_TRUE(spawner->CanEnterStore());
    c->rackVisits = 1;
    c->showShoppingBag = true;  // it took goods, all scanned by now
    Place(c, counter->StandPoint(0)->position());
    c->ChangeState(c->afterCheckoutExitShopState);
  }
  EXPECT_EQ(spawner->CustomerWentToshopCount(), 0);
  EXPECT_TRUE(paid->shoppingBag->activeSelf());
  StateTrail trail;
  ASSERT_TRUE(RunUntil(60 * 60, [&] {
    trail.Note(paid);
    return paid->currentState == &paid->walkToShopState;
  })) << paid->StateName();
  EXPECT_EQ(trail.names, (std::vector<std::string>{"CustomerCheckoutExitShopState", "WalkToHomeState",
                                                    "CustomerResetState", "WalkToShopState"}));
  EXPECT_FALSE(paid->shoppingBag->activeSelf());
  EXPECT_EQ(paid->rackVisits, 0);
  EXPECT_EQ(std::count_if(spawner->spawnCustomersList.begin(), spawner->spawnCustomersList.end(),
                          [&](const auto& c) { return c.get() == paid; }),
            1);
  bool restarted = false;
  EXPECT_TRUE(RunUntil(60 * 60, [&] {
    restarted = restarted || (rebuiltRef && rebuiltRef->currentState == &rebuiltRef->walkToShopState);
    return !rebuiltRef;
  })) << "a customer rebuilt from a save goes once it is home";
  EXPECT_FALSE(restarted);
}

}  // namespace
}  // namespace game::testing
