// The counter's queue: stands handed out in order, the file written with them, moving up.
#include <nlohmann/json.hpp>

#include "customers/CustomerScene.h"

namespace game::testing {
namespace {

class CashOutManagerQueueTest : public CustomerScene {
 protected:
  void SetUp() override {
    CustomerScene::SetUp();
    OpenShop("stocked_shop", [&] { spawner->customerPrefabs.resize(4); });
    ASSERT_TRUE(counter);
  }
  nlohmann::json SavedQueue() {
    engine::SaveQueue::Shared().Flush();
    return nlohmann::json::parse(ReadSave("CounterCustomerData"))["counterCustomerList"];
  }
  // The first hands over its goods, the others wait at their stands.
  static bool AllQueued(const std::vector<CustomerStateManager*>& queue) {
    for (size_t i = 0; i < queue.size(); ++i)
      if (queue[i]->currentState != (i == 0 ? static_cast<CustomerBaseState*>(&queue[i]->submitProductState)
                                            : &queue[i]->checkOutWaitState))
        return false;
    return true;
  }
  // A customer holding one product of `type`, as it reaches the counter's entry point.
  CustomerStateManager* Arriving(int templateIndex, Product_Type type) {
    CustomerStateManager* c = MakeCustomer(templateIndex);
    const ProductDataSO* data = store->FindProductData(type);
    BaseProduct* product = world->Instantiate(store->ProductPrefab(*data), c->transform());
    c->boughtProductsList.push_back(product);
    Place(c, counter->customerDeafultPos->position());
    c->ChangeState(c->checkOutState);
    return c;
  }
};

TEST_F(CashOutManagerQueueTest, NewcomersTakeTheNextStandAndTheFileHoldsEachWithItsOwnStand) {
  const Product_Type types[] = {Product_Type::DP_2, Product_Type::DP_3, Product_Type::FP_1};
  std::vector<CustomerStateManager*> queue;
  for (int i = 0; i < 3; ++i) {
    queue.push_back(Arriving(i, types[i]));
    Step(2);
    EXPECT_EQ(queue.back()->counterStandIndex, i);
    // Written after the stand was set: the newcomer is saved at its own stand.
    const auto saved = SavedQueue();
    ASSERT_EQ(saved.size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(saved[i]["standIndex"].get<int>(), i);
    EXPECT_EQ(saved[i]["customerIdenty"].get<int>(), static_cast<int>(queue.back()->customerIdentity));
    EXPECT_EQ(saved[i]["productList"][0]["productType"].get<int>(), static_cast<int>(types[i]));
  }
  EXPECT_TRUE(counter->HasCustomerAtCounter());
  ASSERT_TRUE(RunUntil(60 * 20, [&] { return AllQueued(queue); }));
  EXPECT_EQ(queue[0]->currentState, &queue[0]->submitProductState);
  EXPECT_EQ(counter->currentCustomer.get(), queue[0]);
  EXPECT_EQ(queue[1]->currentState, &queue[1]->checkOutWaitState);
}

TEST_F(CashOutManagerQueueTest, AQueueLongerThanTheStandsGoesOnBehindTheLastOne) {
  const size_t stands = counter->standPointsList.size();
  ASSERT_GE(stands, 2u);
  const engine::Vector3 last = counter->StandPoint(static_cast<int32_t>(stands) - 1)->position();
  const engine::Vector3 step = last - counter->StandPoint(static_cast<int32_t>(stands) - 2)->position();
  engine::Transform* beyond = counter->StandPoint(static_cast<int32_t>(stands) + 1);
  ASSERT_TRUE(beyond);
  EXPECT_LT(glm::distance(beyond->position(), last + 2.0f * step), 1e-4f);
  EXPECT_NE(counter->StandPoint(static_cast<int32_t>(stands)), beyond);
}

TEST_F(CashOutManagerQueueTest, MovingUpWalksOnlyThoseWhoseStandChanged) {
  std::vector<CustomerStateManager*> queue;
  for (int i = 0; i < 4; ++i) {
    queue.push_back(Arriving(i, Product_Type::DP_2));
    Step(1);
  }
  ASSERT_TRUE(RunUntil(60 * 30, [&] { return AllQueued(queue); }));
  const float handingOverFor = queue[0]->TimeInState();
  // The second one gives up and goes (it leaves the list); the rest close up.
  counter->RemoveFromQueue(queue[1]);
  world->Destroy(queue[1]->object());
  counter->MoveQueueUp();
  Step(1);
  EXPECT_EQ(queue[0]->currentState, &queue[0]->submitProductState);
  EXPECT_GT(queue[0]->TimeInState(), handingOverFor) << "the first was not sent to its stand again";
  EXPECT_EQ(queue[2]->counterStandIndex, 1);
  EXPECT_EQ(queue[3]->counterStandIndex, 2);
  EXPECT_EQ(queue[2]->currentState, &queue[2]->goStandAtCounterState);
  ASSERT_TRUE(RunUntil(60 * 10, [&] { return AllQueued({queue[0], queue[2], queue[3]}); }));
  EXPECT_LT(glm::distance(queue[2]->transform()->position(), counter->StandPoint(1)->position()), 0.02f);
  EXPECT_LT(glm::distance(queue[3]->transform()->position(), counter->StandPoint(2)->position()), 0.02f);
}

TEST_F(CashOutManagerQueueTest, QueuedCustomersStandStillInTheirPlacesWhileOthersWalkPast) {
  // The stands leave room for two customers side by side.
  for (int i = 1; i < static_cast<int>(counter->standPointsList.size()); ++i)
    EXPECT_GE(glm::distance(counter->StandPoint(i)->position(), counter->StandPoint(i - 1)->position()),
              2 * spawner->customerPrefabs[0]->navMeshAgent->radius);
  std::vector<CustomerStateManager*> queue;
  for (int i = 0; i < 3; ++i) {
    queue.push_back(Arriving(i, Product_Type::DP_3));
    Step(1);
  }
  ASSERT_TRUE(RunUntil(60 * 30, [&] { return AllQueued(queue); }));
  // One more brushes past the end of the line.
  CustomerStateManager* walker = MakeCustomer(3);
  Place(walker, {-1.3f, 0, -3.6f});
  engine::Transform* across = world->CreateObject("Across")->transform();
  across->SetPosition({-1.3f, 0, -0.4f});
  walker->goToDestinationState.destinationPoint = across;
  walker->customerIdleWaitState.waitTime = 1000;  // and stays there
  walker->goToDestinationState.exitState = &walker->customerIdleWaitState;
  walker->ChangeState(walker->goToDestinationState);
  for (int f = 0; f < 60 * 8; ++f) {
    Step(1);
    for (int i = 0; i < 3; ++i)
      ASSERT_LT(glm::distance(queue[i]->transform()->position(), counter->StandPoint(i)->position()), 0.02f)
          << "customer " << i << " pushed at frame " << f;
  }
  EXPECT_LT(glm::distance(walker->transform()->position(), across->position()), 0.5f) << "it got round the line";
}


// A walker whose way runs straight across the line, through a gap between two waiting
// customers too narrow for it, goes round the line at once instead of wedging in the gap.
TEST_F(CashOutManagerQueueTest, AWalkerAcrossTheLineGoesRoundItWithoutWedgingInAGap) {
  std::vector<CustomerStateManager*> queue;
  for (int i = 0; i < 4; ++i) {
    queue.push_back(Arriving(i, Product_Type::DP_3));
    Step(1);
  }
  ASSERT_TRUE(RunUntil(60 * 30, [&] { return AllQueued(queue); }));
  const float lineZ = counter->StandPoint(0)->position().z;
  struct Case {
    const char* what;
    int gap;      // between stands gap and gap + 1
    float side;   // the side of the line the walker starts on
  };
  const Case cases[] = {
      {"between the first two, from the door's side", 0, -1}, {"between the middle two, from the door's side", 1, -1},
      {"between the last two, from the back", 2, 1},          {"between the middle two, from the back", 1, 1},
  };
  engine::Transform* across = world->CreateObject("Across")->transform();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float x = (counter->StandPoint(c.gap)->position().x + counter->StandPoint(c.gap + 1)->position().x) / 2;
    CustomerStateManager* walker = MakeCustomer(4);
    Place(walker, {x, 0, lineZ + 1.6f * c.side});
    across->SetPosition({x, 0, lineZ - 1.6f * c.side});
    walker->goToDestinationState.destinationPoint = across;
    walker->customerIdleWaitState.waitTime = 1000;  // and stays there
    walker->goToDestinationState.exitState = &walker->customerIdleWaitState;
    walker->ChangeState(walker->goToDestinationState);
    // Never two seconds without getting on, and there well before the watchdog would look.
    constexpr int kWindow = 120;
    std::vector<engine::Vector3> trail;
    bool there = false;
    for (int f = 0; f < 60 * 14 && !there; ++f) {
      Step(1);
      trail.push_back(walker->transform()->position());
      there = walker->currentState == &walker->customerIdleWaitState;
      if (trail.size() > kWindow && !there) {
        ASSERT_GT(glm::distance(trail.back(), trail[trail.size() - 1 - kWindow]), 0.3f)
            << "wedged at (" << trail.back().x << ", " << trail.back().z << ") at frame " << f;
      }
      for (int i = 0; i < 4; ++i)
        ASSERT_LT(glm::distance(queue[i]->transform()->position(), counter->StandPoint(i)->position()), 0.02f)
            << "customer " << i << " pushed at frame " << f;
    }
    EXPECT_TRUE(there) << "still on its way at (" << trail.back().x << ", " << trail.back().z << ")";
    EXPECT_EQ(walker->watchdog.lastIntervention, "");
    world->Destroy(walker->object());
    Step(1);
  }
}

}  // namespace
}  // namespace game::testing
