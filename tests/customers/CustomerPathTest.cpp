// How customers get about: round the furniture to the counter, and into the shop once it opens.
#include "customers/CustomerScene.h"
#include "engine/nav/NavObstacle.h"
#include "engine/platform/Localization.h"
#include "store/StorePartners.h"

namespace game::testing {
namespace {

class CustomerPathTest : public CustomerScene {};

TEST_F(CustomerPathTest, ACustomerWalksRoundAShelfBetweenItAndTheCounter) {
  OpenShop("stocked_shop", [&] { spawner->customerPrefabs.clear(); });
  // A rack right across the way from the customer to the counter's entry point.
  const engine::Vector3 entry = counter->customerDeafultPos->position();
  const FurnitureDataSO* rackData = store->FindFurnitureData(FurnitureType::Rack);
  ASSERT_TRUE(rackData);
  FurnitureManager* shelf = world->Instantiate(store->FurniturePrefab(*rackData), entry + engine::Vector3(0, 0, 1.4f),
                                               engine::math::Euler(0, 90, 0), store->furnitureParent.get());
  auto* obstacle = shelf->GetComponent<engine::NavObstacle>();
  ASSERT_TRUE(obstacle);
  const engine::NavBox box = obstacle->WorldBox();

  CustomerStateManager* c = MakeCustomer(0);
  c->boughtProductsList.push_back(world->Instantiate(store->productPrefabList.front().get(), c->transform()));
  Place(c, entry + engine::Vector3(0, 0, 2.8f));
  Step(2);  // the shelf is carved out of the floor
  c->ChangeState(c->checkOutState);
  int framesInside = 0;
  ASSERT_TRUE(RunUntil(60 * 20, [&] {
    const engine::Vector3 p = c->transform()->position();
    framesInside += p.x > box.min.x && p.x < box.max.x && p.z > box.min.z && p.z < box.max.z ? 1 : 0;
    return c->currentState != &c->checkOutState;
  })) << c->StateName();
  EXPECT_EQ(framesInside, 0) << "walked through the shelf";
  EXPECT_EQ(c->currentState, &c->goStandAtCounterState);
  EXPECT_EQ(c->watchdog.replans + c->watchdog.giveUps, 0);
  ASSERT_FALSE(counter->customerList.empty());
  EXPECT_EQ(counter->customerList.back().get(), c);
}

// The hub's start sequence starts the spawner in a new store; people walk past while the
// shop is closed, and come in once it is open with stock on its shelves.
TEST_F(CustomerPathTest, ANewStoreHasPeopleOnTheStreetAtOnce) {
  OpenShop("");
  EXPECT_TRUE(RunUntil(60, [&] { return Customers().size() == 4u; }));
}

TEST_F(CustomerPathTest, AStockedStoreGetsCustomersOnceTheShopOpens) {
  OpenShop("stocked_shop");
  StepSeconds(40);
  EXPECT_EQ(spawner->CustomerWentToshopCount(), 0) << "a closed shop";
  EXPECT_TRUE(InState({"WalkToHomeState", "CustomerResetState"})) << "those at the door walked on";
  store->isStoreOpen = true;
  ASSERT_TRUE(RunUntil(60 * 60, [&] { return spawner->CustomerWentToshopCount() > 0; }));
  EXPECT_TRUE(RunUntil(60 * 60, [&] { return InState({"CustomerPickProductState"}) != nullptr; }));
}

// Stands in for the guided first day: it records that the store's start check began it.
class RecordingTutorial : public engine::ComponentT<RecordingTutorial>, public IStoreTutorial {
 public:
  int started = 0;
  void StartTutorial() override { ++started; }
};

// The start sequence of a store whose scene has a guided first day, for a store that has
// played it (true) and one that has not (false).
class StartWithTutorialTest : public CustomerScene, public ::testing::WithParamInterface<bool> {};

TEST_P(StartWithTutorialTest, TheGuidedDayStartsOnlyInANewStoreAndCustomersComeEitherWay) {
  const bool played = GetParam();
  RecordingTutorial* tutorial = nullptr;
  OpenShop("stocked_shop", [&] {
    SharedGameData::Instance().storeGlobalData->isTutorialPlayed = played;
    tutorial = world->CreateObject("Tutorial")->AddComponent<RecordingTutorial>();
  });
  EXPECT_EQ(tutorial->started, played ? 0 : 1);
  StepSeconds(2);  // the objective panel slides in
  const bool objectiveShown =
      hub->objectiveDescriptionText->text == engine::Localization::Shared().Get("StoreMsg.OpenTheStore");
  EXPECT_EQ(objectiveShown, played) << "the objective stands in for the guided day only once it was played";
  store->isStoreOpen = true;
  EXPECT_TRUE(RunUntil(60 * 60, [&] { return spawner->CustomerWentToshopCount() > 0; }));
}

INSTANTIATE_TEST_SUITE_P(PlayedOrNot, StartWithTutorialTest, ::testing::Bool());

}  // namespace
}  // namespace game::testing
