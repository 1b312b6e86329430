#include <gtest/gtest.h>

#include "content/GameLayers.h"
#include "content/store/StoreNames.h"
#include "content/store/StockTemplates.h"
#include "content/store/StoreWorld.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/AppPaths.h"
#include "player/PlayerInteractionHanlder.h"
#include "store/StoreHandler.h"
#include "support/Stepping.h"

using namespace engine;
namespace names = game::store_names;

namespace {

class StoreWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameLayers();
    ASSERT_TRUE(game::SharedGameData::Instance().LoadFromAssets(AppPaths::AssetsFolder()));
    game::BuildStoreWorld(world);
    // The furniture stands once the store has rebuilt itself from the records.
    game::StoreHandler* store = game::AddStoreStock(world);
    store->StartCoroutine(store->InitStoreRoutine());
    ASSERT_TRUE(engine::testing::RunUntil(world, 600, [&] { return store->IsStoreReady(); }));
    world.Step(1 / 60.f);
  }
  World world;
};

std::string Indexed(const char* group, const char* item, int i) {
  return std::string(group) + "/" + item + std::to_string(i);
}

}  // namespace

TEST_F(StoreWorldTest, EveryNamedPlaceExists) {
  for (const char* path : {names::kFloor, names::kCounter, names::kCounterCamera, names::kComputer, names::kShopSign,
                           names::kDustBin, names::kCashMachine, names::kFurnitureParent, names::kPlayerSpawnPoint,
                           names::kStoreEntryPoint, names::kPlayer, names::kPlayerCamera, names::kPickCamera,
                           names::kHandsPoint})
    EXPECT_NE(world.Find(path), nullptr) << path;
  for (int i = 0; i < names::kStandCount; ++i)
    EXPECT_NE(world.Find(Indexed(names::kCounterStands, "Stand", i)), nullptr) << i;
  for (int i = 0; i < names::kPathCount; ++i) {
    EXPECT_NE(world.Find(Indexed(names::kStreetPaths, "StreetPath", i) + "/P0"), nullptr) << i;
    EXPECT_NE(world.Find(Indexed(names::kExitPaths, "ExitPath", i) + "/P0"), nullptr) << i;
  }
  EXPECT_NE(world.Find(std::string(names::kTrafficPaths) + "/TrafficPathA/P3"), nullptr);
  EXPECT_NE(world.Find(std::string(names::kDeliveryPoints) + "/DeliveryPoint0"), nullptr);
}

TEST_F(StoreWorldTest, ExpansionAreasStartClosed) {
  for (int i = 1; i <= names::kExpansionCount; ++i) {
    Object* e = world.Find(std::string(names::kExpansionAreas) + "/Expansion" + std::to_string(i));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->Child("Blocker")->activeInHierarchy());
    EXPECT_FALSE(e->Child("Area")->activeInHierarchy());
  }
}

TEST_F(StoreWorldTest, DefaultFurnitureStandsWhereTheRecordsSay) {
  Object* parent = world.Find(names::kFurnitureParent);
  const auto& defaults = game::SharedGameData::Instance().boughtFurnituresBackUp->furnitureList;
  ASSERT_FALSE(defaults.empty());
  ASSERT_EQ(parent->transform()->childCount(), static_cast<int>(defaults.size()));
  for (size_t i = 0; i < defaults.size(); ++i) {
    const Vector3 p = parent->transform()->GetChild(static_cast<int>(i))->position();
    EXPECT_NEAR(glm::length(p - defaults[i].postion), 0.0f, 1e-4f) << i;
  }
}

TEST_F(StoreWorldTest, PlayerSpawnsOnTheShopFloor) {
  const Vector3 spawn = world.Find(names::kPlayer)->transform()->position();
  // Straight down from the spawn point, past the player's own body, the first ground is the floor.
  const auto hits = Physics::RaycastAll(spawn + Vector3(0, 0.05f, 0), {0, -1, 0}, 3.0f);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.back().collider->object()->name(), "Floor");
  EXPECT_NEAR(hits.back().point.y, 0.0f, 0.01f);
}

TEST_F(StoreWorldTest, CustomersCanWalkFromTheStreetToTheCounterQueue) {
  const Vector3 street = world.Find(std::string(names::kStreetPaths) + "/StreetPath0/P0")->transform()->position();
  const Vector3 stand = world.Find(Indexed(names::kCounterStands, "Stand", 0))->transform()->position();
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(street, stand, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  EXPECT_NEAR(glm::length(path.corners.back() - stand), 0.0f, 0.3f);
}

namespace {

// Counts the colliders that enter the triggers of its object.
class TriggerProbe : public ComponentT<TriggerProbe> {
 public:
  void OnTriggerEnter(Collider* other) override { entered.push_back(other->object()->name()); }
  std::vector<std::string> entered;
};

}  // namespace

TEST_F(StoreWorldTest, ABoxThrownAtTheBinFallsIntoItsOpeningAndStaysWithinReach) {
  Object* bin = world.Find(names::kDustBin);
  auto* probe = bin->AddComponent<TriggerProbe>();
  const Vector3 top = bin->transform()->position() + Vector3(0, 1.3f, 0);
  Object* box = world.CreateObject("ThrownBox");
  box->transform()->SetPosition(top);
  box->AddComponent<BoxCollider>()->SetSize({0.4f, 0.25f, 0.3f});
  box->AddComponent<Rigidbody>();
  engine::testing::StepFrames(world, 120);
  ASSERT_EQ(probe->entered.size(), 1u);
  EXPECT_EQ(probe->entered[0], "ThrownBox");
  // A box the bin does not take rests on its rim, and the aim from a player's eyes finds
  // the box, not the bin.
  const Vector3 rest = box->transform()->position();
  EXPECT_GT(rest.y, 0.8f);
  const Vector3 eye = bin->transform()->position() + Vector3(0, 1.6f, 1.2f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(eye, glm::normalize(rest - eye), hit, 3.0f));
  EXPECT_EQ(hit.collider->object(), box);
  // Aimed at from the front, the bin is what the aim finds.
  ASSERT_TRUE(Physics::Raycast(eye - Vector3(0, 1.1f, 0), {0, 0, -1}, hit, 3.0f));
  EXPECT_EQ(hit.collider->object(), bin);
}

namespace {

// Walks the player towards `target` on the ground the way a player does, facing it and
// holding the stick forward; true once within a hand's breadth of it.
bool WalkTo(World& world, Object* player, Vector3 target, float maxSeconds = 12) {
  auto& input = world.System<Input>();
  const auto flat = [](Vector3 v) { return Vector3(v.x, 0, v.z); };
  const bool reached = engine::testing::RunUntil(world, static_cast<int>(maxSeconds * 60), [&] {
    const Vector3 to = flat(target) - flat(player->transform()->position());
    if (glm::length(to) < 0.2f) return true;
    player->transform()->SetRotation(math::LookRotation(glm::normalize(to)));
    input.SetVirtualAxis("Vertical", 1);
    return false;
  });
  input.SetVirtualAxis("Vertical", 0);
  world.Step(1 / 60.f);
  return reached;
}

std::string Where(Object* player) {
  const Vector3 p = player->transform()->position();
  return "stopped at " + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z);
}

}  // namespace

// The boxes of every order arrive on the sidewalk: the player walks from the spawn point out
// of the door, to each delivery point and the kerb, and back in.
TEST_F(StoreWorldTest, ThePlayerWalksOutOfTheDoorToTheDeliveryPointsAndBackIn) {
  Object* player = world.Find(names::kPlayer);
  engine::testing::StepFrames(world, 30);
  const Vector3 entry = world.Find(names::kStoreEntryPoint)->transform()->position();
  // The sign over the way stays what the aim finds from inside the door.
  Object* sign = world.Find(names::kShopSign);
  const Vector3 eye = entry + Vector3(0, 1.62f, 0.6f);
  RaycastHit hit;
  const uint32_t aimLayers = player->GetComponent<game::PlayerInteractionHanlder>()->interactLayer.value;
  ASSERT_TRUE(Physics::Raycast(eye, glm::normalize(sign->transform()->position() - eye), hit, 2.0f, aimLayers));
  EXPECT_EQ(hit.collider->object(), sign);
  const Vector3 outside = entry + Vector3(0, 0, -1.8f);
  std::vector<Vector3> route{entry, outside};
  for (int i = 0; i < 3; ++i)
    route.push_back(world.Find(Indexed(names::kDeliveryPoints, "DeliveryPoint", i))->transform()->position());
  route.push_back({1.6f, 0, -7.9f});  // at the kerb
  route.insert(route.end(), {outside, entry, world.Find(names::kPlayerSpawnPoint)->transform()->position()});
  for (size_t i = 0; i < route.size(); ++i) {
    SCOPED_TRACE("leg " + std::to_string(i));
    ASSERT_TRUE(WalkTo(world, player, route[i])) << Where(player);
    EXPECT_NEAR(player->transform()->position().y, 0.92f, 0.1f) << "on the ground, " << Where(player);
  }
}

// Only the sidewalk holds anyone up: walking on at the kerb, at either end of the sidewalk or
// onto the lawn beside the shop stops at its edge, still on the ground.
TEST_F(StoreWorldTest, ThePlayerStaysOnTheSidewalkWhereverTheyWalkOn) {
  Object* player = world.Find(names::kPlayer);
  engine::testing::StepFrames(world, 30);
  const Vector3 entry = world.Find(names::kStoreEntryPoint)->transform()->position();
  const Vector3 outside = entry + Vector3(0, 0, -1.8f);
  ASSERT_TRUE(WalkTo(world, player, entry));
  ASSERT_TRUE(WalkTo(world, player, outside)) << Where(player);
  struct Walk {
    const char* where;
    Vector3 from, towards;
  };
  const Walk walks[] = {
      {"across the road", outside, {3.5f, 0, -14.0f}},
      {"past the west end", {-20.0f, 0, -6.7f}, {-30.0f, 0, -6.7f}},
      {"past the east end", {20.0f, 0, -6.7f}, {30.0f, 0, -6.7f}},
      {"onto the lawn beside the shop", {10.0f, 0, -6.0f}, {10.0f, 0, 0}},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(w.where);
    ASSERT_TRUE(WalkTo(world, player, w.from, 20)) << Where(player);
    EXPECT_FALSE(WalkTo(world, player, w.towards, 3)) << "walked off the sidewalk";
    const Vector3 p = player->transform()->position();
    EXPECT_NEAR(p.y, 0.92f, 0.1f) << "on the ground, " << Where(player);
    EXPECT_GT(p.z, -8.2f) << Where(player);
    EXPECT_LT(p.z, -5.2f) << Where(player);
    EXPECT_LT(std::fabs(p.x), 23.0f) << Where(player);
  }
}
