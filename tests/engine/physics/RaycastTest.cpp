/*
 * Checks ray and sphere queries against a row of boxes along +Z, where the distance to each near
 * face is known in advance. A table of cases varies origin, direction, reach, layer mask and
 * trigger handling and compares the nearest hit with the expected name and distance. The remaining
 * tests change the scene or the global trigger setting between queries, so their statements depend
 * on order.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {
namespace {

// A layer number, for Register and SetLayer; a mask needs it as a bit, 1u << kBoxLayer.
constexpr int kBoxLayer = 9;

// Along +Z from the origin: a trigger at 0.5, a box on "Ignore Raycast" at 1, a Default box
// at 2 and a box on the "Box" layer at 4; each 0.5 deep, so their near faces are at
// 0.25, 0.75, 1.75 and 3.75.
class RaycastTest : public PhysicsScene {
 protected:
  void SetUp() override {
    Layers::Register(kBoxLayer, "Box");
    Trigger("Zone", {0, 0, 0.5f}, {1, 1, 0.5f});
    Box("Ignored", {0, 0, 1}, {1, 1, 0.5f})->SetLayer(Layers::kIgnoreRaycast);
    Box("Plain", {0, 0, 2}, {1, 1, 0.5f});
    Box("Crate", {0, 0, 4}, {1, 1, 0.5f})->SetLayer(kBoxLayer);
  }
};

struct RayCase {
  const char* what;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  uint32_t mask;
  QueryTriggerInteraction triggers;
  const char* expected;  // object hit, or "" for none
  // Measured from origin in world units, whatever the length of direction; not looked at when no
  // hit is expected.
  float distance;
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.what; }

class RaycastCases : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

constexpr auto kIgnore = QueryTriggerInteraction::Ignore;
constexpr auto kCollide = QueryTriggerInteraction::Collide;

// The reaches 1.7 and 1.8 lie on either side of Plain's face at 1.75, and the direction of length
// 7 shows that reach is not scaled by it. An origin at x = 0.6 passes beside boxes that end at
// 0.5. From z = 2, inside Plain, the next face is Crate's, 3.75 - 2 = 1.75 away; from x = -5 its
// side is at -0.5, so 4.5 away.
INSTANTIATE_TEST_SUITE_P(
    Masks, RaycastCases,
    ::testing::Values(
        RayCase{"default layers skip Ignore Raycast", {0, 0, 0}, {0, 0, 1}, Physics::kInfinity,
                Physics::kDefaultRaycastLayers, kIgnore, "Plain", 1.75f},
        RayCase{"all layers", {0, 0, 0}, {0, 0, 1}, Physics::kInfinity, Physics::kAllLayers, kIgnore, "Ignored", 0.75f},
        RayCase{"one layer by mask", {0, 0, 0}, {0, 0, 1}, Physics::kInfinity, 1u << kBoxLayer, kIgnore, "Crate", 3.75f},
        RayCase{"triggers when asked", {0, 0, 0}, {0, 0, 1}, Physics::kInfinity, Physics::kAllLayers, kCollide, "Zone",
                0.25f},
        RayCase{"short of the first hit", {0, 0, 0}, {0, 0, 1}, 1.7f, Physics::kDefaultRaycastLayers, kIgnore, "", 0},
        RayCase{"just reaching it", {0, 0, 0}, {0, 0, 1}, 1.8f, Physics::kDefaultRaycastLayers, kIgnore, "Plain", 1.75f},
        RayCase{"direction need not be unit", {0, 0, 0}, {0, 0, 7}, 1.8f, Physics::kDefaultRaycastLayers, kIgnore,
                "Plain", 1.75f},
        RayCase{"away from everything", {0, 0, 0}, {0, 0, -1}, Physics::kInfinity, Physics::kAllLayers, kCollide, "", 0},
        RayCase{"passes beside", {0.6f, 0, 0}, {0, 0, 1}, Physics::kInfinity, Physics::kAllLayers, kCollide, "", 0},
        RayCase{"from inside a box skips it", {0, 0, 2}, {0, 0, 1}, Physics::kInfinity, Physics::kAllLayers, kIgnore,
                "Crate", 1.75f},
        RayCase{"from the side", {-5, 0.2f, 4}, {1, 0, 0}, Physics::kInfinity, Physics::kAllLayers, kIgnore, "Crate",
                4.5f},
        RayCase{"empty mask", {0, 0, 0}, {0, 0, 1}, Physics::kInfinity, 0u, kCollide, "", 0},
        RayCase{"zero direction", {0, 0, 0}, {0, 0, 0}, Physics::kInfinity, Physics::kAllLayers, kCollide, "", 0}));

TEST_P(RaycastCases, HitsTheNearestAllowedCollider) {
  const RayCase& c = GetParam();
  RaycastHit hit;
  const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
  // The overload that reports no details has to agree in every case, misses included.
  EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers), found);
  if (std::string(c.expected).empty()) {
    EXPECT_FALSE(found);
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.object()->name(), c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  // Needed for the direction of length 7. The zero direction, which cannot be normalised, expects
  // no hit and has returned above.
  const Vector3 dir = glm::normalize(c.direction);
  EXPECT_NEAR(glm::length(hit.point - (c.origin + dir * c.distance)), 0, 1e-3f);
  // Holds because every case that hits meets a box face head on; a slanting ray would give less
  // than 1.
  EXPECT_NEAR(glm::dot(hit.normal, -dir), 1, 1e-3f) << "the face turned towards the ray";
}

TEST_F(RaycastTest, GlobalTriggerSettingDecidesWhenAsked) {
  RaycastHit hit;
  Physics::SetQueriesHitTriggers(true);
  // Mask and trigger handling are left to their defaults here, so the global setting decides, and
  // Ignored is passed over once Zone no longer counts.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object()->name(), "Zone");
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object()->name(), "Plain");
}

TEST_F(RaycastTest, RaycastAllListsEachColliderNearestFirst) {
  const auto hits = Physics::RaycastAll({0, 0, -1}, {0, 0, 1}, Physics::kInfinity, Physics::kAllLayers,
                                        QueryTriggerInteraction::Collide);
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.object()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Ignored", "Plain", "Crate"}));
  ASSERT_EQ(hits.size(), 4u);
  // The ray starts at z = -1, which adds 1 to Crate's 3.75.
  EXPECT_NEAR(hits[3].distance, 4.75f, 1e-3f);
  // A reach of 1 ends at z = 0, short of the first face at 0.25.
  EXPECT_TRUE(Physics::RaycastAll({0, 0, -1}, {0, 0, 1}, 1.0f).empty());
}

TEST_F(RaycastTest, QueriesSeeCodeMovesAndDisabledCollidersAtOnce) {
  // Otherwise Zone would be the nearest hit throughout.
  Physics::SetQueriesHitTriggers(false);
  Object* plain = world.Find("Plain");
  plain->transform()->SetPosition({0, 0, 1.5f});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 1.25f, 1e-3f) << "moved without a physics step";

  plain->GetComponent<BoxCollider>()->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object()->name(), "Crate");

  world.Find("Crate")->SetLayer(0);
  // The mask holds layer 0 alone. Plain is nearer but its collider is still disabled, so only
  // Crate can answer, and only through its new layer.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, 1u));
  EXPECT_EQ(hit.object()->name(), "Crate") << "its new layer counts";

  // Scaled: twice as deep, so its near face comes 0.25 closer.
  world.Find("Crate")->transform()->SetLocalScale({1, 1, 2});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
}

TEST_F(RaycastTest, SphereCastIgnoresWhatItStartsInAndFindsWhatARayMisses) {
  Floor();
  // Placed at z = 6, beyond the row of boxes, so that only the floor and the shelf come into play.
  Box("Shelf", {0, 1.6f, 6}, {2, 0.2f, 2});  // underside at 1.5
  RaycastHit hit;
  // Headroom from the feet: the sphere starts sunk in the floor and rises to the shelf.
  ASSERT_TRUE(Physics::SphereCast({0, 0.02f, 6}, 0.4f, {0, 1, 0}, hit, 10));
  EXPECT_EQ(hit.object()->name(), "Shelf");
  // The distance is how far the sphere's centre travels, here 1.08, while the hit point lies on
  // the shelf itself.
  EXPECT_NEAR(hit.distance, 1.5f - 0.4f - 0.02f, 2e-3f);
  EXPECT_NEAR(hit.point.y, 1.5f, 2e-3f);
  EXPECT_NEAR(hit.normal.y, -1, 1e-3f);
  // A ray beside the shelf misses; a fat sphere along the same line grazes it.
  EXPECT_FALSE(Physics::Raycast({1.2f, 0.5f, 6}, {0, 1, 0}, 10));
  // The shelf ends at x = 1 and the sphere reaches in to 0.9. It touches the edge when its centre
  // is sqrt(0.09 - 0.04) = 0.22 below, after rising about 0.78, which is why a reach of 0.5 finds
  // nothing.
  ASSERT_TRUE(Physics::SphereCast({1.2f, 0.5f, 6}, 0.3f, {0, 1, 0}, hit, 10));
  EXPECT_EQ(hit.object()->name(), "Shelf");
  EXPECT_FALSE(Physics::SphereCast({1.2f, 0.5f, 6}, 0.3f, {0, 1, 0}, hit, 0.5f)) << "out of reach";
}

TEST_F(RaycastTest, HitsOnSpheresAndTheirBodies) {
  Object* ball = world.CreateObject("Ball");
  ball->transform()->SetPosition({5, 0, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  auto* rb = ball->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0.3f, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.rigidbody(), rb);
  // At a height of 0.3 the ray meets the sphere 0.4 before its middle, so at 4.6.
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.25f - 0.09f), 1e-3f);
}

}  // namespace
}  // namespace engine::test
