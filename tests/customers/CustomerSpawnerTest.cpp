// The pool, the paths in rotation and who may come in.
#include <set>

#include "customers/CustomerScene.h"

namespace game::testing {
namespace {

class CustomerSpawnerTest : public CustomerScene {};

// Batches come at 0, 10, 20 and 30 seconds after the spawner starts, so 4 x 4 = 16 customers exist
// at 30.5. The count is still 16 at 60 seconds although there are 20 templates, so it is the
// pool's limit that ends the spawning and not a lack of templates.
TEST_F(CustomerSpawnerTest, ThePoolAppearsFourAtATimeEveryTenSecondsUpToSixteen) {
  OpenShop("stocked_shop");
  ASSERT_EQ(spawner->customerPrefabs.size(), 20u);
  const double start = world->time().time;
  // Steps the scene until that much world time has passed since start, then counts. The clock runs
  // on between calls, so the times asked for must grow.
  auto madeAfter = [&](double seconds) {
    RunUntil(100000, [&] { return world->time().time - start >= seconds; });
    return Customers().size();
  };
  EXPECT_EQ(madeAfter(0.1), 4u);
  EXPECT_EQ(madeAfter(9.5), 4u);
  EXPECT_EQ(madeAfter(10.5), 8u);
  EXPECT_EQ(madeAfter(30.5), 16u);
  EXPECT_EQ(madeAfter(60), 16u);
  // Men and women from the first batch on.
  std::set<Gender> genders;
  for (CustomerStateManager* c : Customers()) genders.insert(c->gender);
  EXPECT_EQ(genders.size(), 2u);
}

TEST_F(CustomerSpawnerTest, ThreeTemplatesMakeThreeCustomersWithTheListSizeTheTuningAllows) {
  auto tuning = std::make_shared<CustomersGlobalDataSO>();
  tuning->maxProductsToBuy = 2;  // lists of 1 .. 1
  // Both changes go in before the first frame, because the spawner has already started by the time
  // OpenShop returns.
  OpenShop("stocked_shop", [&] {
    spawner->customerPrefabs.resize(3);
    spawner->currentCustomerGlobalData = tuning;
  });
  // At four customers every ten seconds, 45 seconds would be enough for sixteen, so a count of
  // three shows that the templates set the limit here.
  StepSeconds(45);
  ASSERT_EQ(Customers().size(), 3u);
  for (CustomerStateManager* c : Customers()) EXPECT_EQ(c->productsToBuyCount, 1);
}

TEST_F(CustomerSpawnerTest, StreetAndExitPathsGoRoundInTurn) {
  OpenShop("stocked_shop", [&] { spawner->customerPrefabs.clear(); });
  // The indices count from 0: 1 makes enterPointList_2 the first street path and 0 makes
  // ExitPointList_1 the first exit, and after list 4 each goes back to list 1.
  spawner->enterPointIndex = 1;
  spawner->exitPointIndex = 0;
  const std::vector<engine::Ref<engine::Transform>>* street[] = {&spawner->enterPointList_1, &spawner->enterPointList_2,
                                                                  &spawner->enterPointList_3, &spawner->enterPointList_4};
  const std::vector<engine::Ref<engine::Transform>>* exits[] = {&spawner->ExitPointList_1, &spawner->ExitPointList_2,
                                                                 &spawner->ExitPointList_3, &spawner->ExitPointList_4};
  // Street: 2, 3, 4, 1, 2; exit: 1, 2, 3, 4, 1.
  const int streetOrder[] = {2, 3, 4, 1, 2}, exitOrder[] = {1, 2, 3, 4, 1};
  for (int i = 0; i < 5; ++i) {
    const auto s = spawner->GetTowardsShopPath();
    const auto e = spawner->GetExitPath();
    ASSERT_FALSE(s.empty());
    // The first waypoint stands for the whole path, as the lists hold references to the scene's
    // own transforms and can be compared by address.
    EXPECT_EQ(s.front().get(), street[streetOrder[i] - 1]->front().get()) << i;
    EXPECT_EQ(e.front().get(), exits[exitOrder[i] - 1]->front().get()) << i;
  }
  // Each street path ends at the door's threshold, each exit path starts there.
  for (int i = 0; i < 4; ++i) {
    EXPECT_LT(glm::distance(street[i]->back()->position(), exits[i]->front()->position()), 0.3f);
  }
}

TEST_F(CustomerSpawnerTest, OnlyAnOpenStockedShopUnderItsLimitAdmits) {
  struct Case {
    const char* what;
    bool open, stopped;
    int inside;
    bool emptyShelves;
    bool admitted;
    bool refused;  // counted among the day's refused customers
  };
  // The limit is 6, so 6 inside is full, while 5 inside leaves one place and the count becomes 6.
  // Only a shop that is open and still taking customers counts a refusal: full or with empty
  // shelves it does, closed or past the stop time it does not.
  const Case cases[] = {
      {"closed", false, false, 0, false, false, false},
      {"empty shelves", true, false, 0, true, false, true},
      {"after the customer stop time", true, true, 0, false, false, false},
      {"full", true, false, 6, false, false, true},
      {"one place left", true, false, 5, false, true, false},
  };
  for (const Case& c : cases) {
    // The boxes fixture: full boxes on the floor, empty shelves.
    OpenShop(c.emptyShelves ? "stock_boxes" : "stocked_shop", [&] { spawner->customerPrefabs.clear(); });
    ASSERT_EQ(spawner->maxShopCustomer, 6) << "the records' limit";
    store->isStoreOpen = c.open;
    spawner->SetStopCustomer(c.stopped);
    spawner->SetCustomerWentToshopCount(c.inside);
    const int refusedBefore = spawner->RefusedCount();
    EXPECT_EQ(spawner->CanEnterStore(), c.admitted) << c.what;
    // CanEnterStore is more than a question: a yes takes the place at once, so it must be called
    // once per customer.
    EXPECT_EQ(spawner->CustomerWentToshopCount(), c.inside + (c.admitted ? 1 : 0)) << c.what;
    EXPECT_EQ(spawner->RefusedCount() - refusedBefore, c.refused ? 1 : 0) << c.what;
  }
}

TEST_F(CustomerSpawnerTest, AStreetWithoutAPathMakesNobodyAndAdmitsNobody) {
  OpenShop("stocked_shop", [&] { spawner->enterPointList_3.clear(); });
  store->isStoreOpen = true;
  StepSeconds(12);
  EXPECT_TRUE(Customers().empty());
  // Asked twice on purpose, so that the single warning expected below proves the message is not
  // repeated with each call.
  EXPECT_FALSE(spawner->CanEnterStore());
  EXPECT_FALSE(spawner->CanEnterStore());
  int warnings = 0;
  for (const auto& l : engine::Log::Lines()) warnings += l.find("customer paths") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

// A full shop turns the next one away at the door; once one has left, the next comes in.
TEST_F(CustomerSpawnerTest, AtTheLimitTheNextCustomerWalksOnUntilOneLeaves) {
  OpenShop("stocked_shop", [&] { spawner->customerPrefabs.clear(); });
  store->isStoreOpen = true;
  spawner->SetCustomerWentToshopCount(spawner->maxShopCustomer);
  CustomerStateManager* walker = MakeCustomer(0);
  // The decision falls inside ChangeState itself, so the next state can be checked without
  // stepping the scene.
  walker->ChangeState(walker->shopEnterDescisionState);
  EXPECT_EQ(walker->currentState, &walker->walkToHomeState);
  // Frees one place without naming a customer: the count goes from the limit to one below it, and
  // the next customer takes it back up.
  spawner->CustomerLeftShop(nullptr);
  CustomerStateManager* next = MakeCustomer(1);
  next->ChangeState(next->shopEnterDescisionState);
  EXPECT_EQ(next->currentState, &next->goToDestinationState);
  EXPECT_EQ(spawner->CustomerWentToshopCount(), spawner->maxShopCustomer);
  EXPECT_EQ(spawner->RefusedCount(), 1) << "the one turned away at the door";
  // One that came in and found nothing leaves a place free and counts as refused too.
  next->ChangeState(next->noBuyExitShopState);
  EXPECT_EQ(spawner->CustomerWentToshopCount(), spawner->maxShopCustomer - 1);
  EXPECT_EQ(spawner->RefusedCount(), 2);
}

}  // namespace
}  // namespace game::testing
