#pragma once
#include <functional>
#include <string>
#include <vector>

#include "checkout/CashOutManager.h"
#include "content/customers/CustomerTemplates.h"
#include "customers/CustomerSpawner.h"
#include "customers/CustomerStateManager.h"
#include "engine/platform/Random.h"
#include "store/StockScene.h"

namespace game::testing {

// The whole store scene with its customers, opened on a fixture data folder.
class CustomerScene : public StockScene {
 protected:
  // `beforeStart` runs once the scene is built and before its first frame (the spawner
  // starts with the hub's start sequence).
  void OpenShop(const std::string& fixture, const std::function<void()>& beforeStart = {}) {
    engine::Random::Seed(seed);
    if (!fixture.empty()) UseFixture(fixture);
    LoadRecords();
    world = std::make_unique<engine::World>();
    BuildStoreWorld(*world);
    store = AddStoreStock(*world);
    spawner = AddCustomers(*world);
    counter = spawner->cashOutManager.get();
    templates = spawner->customerPrefabs;  // kept: a test may empty the spawner's own list
    hub = AddStoreHub(*world);
    if (beforeStart) beforeStart();
    ASSERT_TRUE(RunUntil(2000, [&] { return store->IsStoreReady(); }));
    // The hub's start sequence starts the spawner once the store is rebuilt.
    ASSERT_TRUE(RunUntil(600, [&] { return spawner->HasSpawningStarted(); }));
  }

  // The customers made so far, in the order they were made.
  std::vector<CustomerStateManager*> Customers() const {
    std::vector<CustomerStateManager*> out;
    for (const auto& c : spawner->createdCustomers)
      if (c) out.push_back(c.get());
    return out;
  }
  // The first customer in one of the states, or none.
  CustomerStateManager* InState(std::initializer_list<const char*> names) const {
    for (CustomerStateManager* c : Customers())
      for (const char* n : names)
        if (std::string(c->StateName()) == n) return c;
    return nullptr;
  }
  // A customer of the pool made at once and sent on its way from `state`.
  CustomerStateManager* MakeCustomer(int templateIndex = 0) {
    CustomerStateManager* c = world->Instantiate(templates.at(templateIndex).get(), spawner->parentHolder.get());
    c->shopDoorTransform = spawner->storeEnterPoint;
    c->shopHandler = store;
    c->customerSpawner = spawner;
    c->cashOutManager = counter;
    c->maxCabinetProductsToBuy = 2;
    c->productsToBuyCount = 2;
    made.push_back(c);
    return c;
  }
  // Puts the customer at a place on the floor, facing +Z.
  void Place(CustomerStateManager* c, const engine::Vector3& at) {
    c->transform()->SetPositionAndRotation(at, engine::math::Identity());
  }
  int ShelfStock() const { return store->TotalProductsInAllRacks(); }
  int HeldByCustomers() const {
    int held = 0;
    // A product being picked is off the shelf and not yet in the basket.
    std::vector<CustomerStateManager*> all = Customers();
    for (const auto& c : made)
      if (c) all.push_back(c.get());
    for (CustomerStateManager* c : all)
      held += static_cast<int>(c->boughtProductsList.size()) + (c->currentProduct ? 1 : 0);
    return held;
  }

  uint32_t seed = 7;
  std::vector<engine::Ref<CustomerStateManager>> made;       // by MakeCustomer
  std::vector<engine::Ref<CustomerStateManager>> templates;  // the scene's customer templates
  CustomerSpawner* spawner = nullptr;
  CashOutManager* counter = nullptr;
};

}  // namespace game::testing
