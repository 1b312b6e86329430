#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {
namespace {

std::set<std::string> Names(const std::vector<Collider*>& colliders) {
  std::set<std::string> out;
  for (Collider* c : colliders) out.insert(c->name());
  return out;
}

// Around a query box centred at the origin with half extents (1, 1, 0.5).
class OverlapTest : public PhysicsScene {
 protected:
  void SetUp() override {
    Box("Inside", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    Box("Straddling", {1.2f, 0, 0}, {0.5f, 0.5f, 0.5f});
    Box("Apart", {3, 0, 0}, {0.5f, 0.5f, 0.5f});
    // Turned 45 degrees: its bounding box reaches into the query box, its shape stops short.
    Box("TurnedCorner", {1.6f, 1.6f, 0}, {1, 1, 1}, 0, math::Euler(0, 0, 45));
    Object* ball = world.CreateObject("Ball");
    ball->transform()->SetPosition({-1.3f, -1.3f, 0});  // bounds overlap the corner, the sphere does not
    ball->AddComponent<SphereCollider>()->SetRadius(0.4f);
    Object* pill = world.CreateObject("Pill");
    pill->transform()->SetPosition({0, 1.4f, 0});
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.2f);
    capsule->SetDirection(0);  // lying along X, 0.1 above the box's top face: outside
    Trigger("Zone", {0, -0.8f, 0}, {0.5f, 0.5f, 0.5f});
  }
  std::set<std::string> Query(const Quaternion& rotation = math::Identity(), uint32_t mask = Physics::kAllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
    return Names(Physics::OverlapBox({0, 0, 0}, {1, 1, 0.5f}, rotation, mask, triggers));
  }
};

TEST_F(OverlapTest, FindsExactlyTheCollidersThatIntersect) {
  EXPECT_EQ(Query(), (std::set<std::string>{"Inside", "Straddling", "Zone"}));
  EXPECT_EQ(Query(math::Identity(), Physics::kAllLayers, QueryTriggerInteraction::Ignore),
            (std::set<std::string>{"Inside", "Straddling"}));
}

TEST_F(OverlapTest, RotationTurnsTheQueryBox) {
  // A thin upright query reaches the pill above it; turned on its side it does not, and a
  // flat query turned upright does.
  world.Find("Pill")->transform()->SetPosition({0, 1.6f, 0});
  EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {0.3f, 2, 0.3f})).count("Pill"), 1u);
  EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {0.3f, 2, 0.3f}, math::Euler(0, 0, 90))).count("Pill"), 0u);
  EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {2, 0.3f, 0.3f}, math::Euler(0, 0, 90))).count("Pill"), 1u);
}

TEST_F(OverlapTest, MasksMovesAndDisabledColliders) {
  Layers::Register(9, "Box");
  world.Find("Inside")->SetLayer(9);
  EXPECT_EQ(Query(math::Identity(), LayerMask::GetMask({"Box"})), (std::set<std::string>{"Inside"}));

  world.Find("Apart")->transform()->SetPosition({0.5f, 0, 0});
  world.Find("Straddling")->GetComponent<BoxCollider>()->SetEnabled(false);
  world.Find("Zone")->SetActive(false);
  EXPECT_EQ(Query(), (std::set<std::string>{"Inside", "Apart"}));
}

TEST_F(OverlapTest, TouchingIsNotOverlapping) {
  Box("Flush", {1.25f, 0, 0}, {0.5f, 0.5f, 0.5f});  // its face lies on the query box's face
  EXPECT_EQ(Query().count("Flush"), 0u);
}

TEST_F(OverlapTest, OverlapSphereUsesTheRoundShape) {
  // From the corner ball's centre, the Inside box's nearest corner is 1.485 away.
  EXPECT_EQ(Names(Physics::OverlapSphere({-1.3f, -1.3f, 0}, 1.4f)).count("Inside"), 0u);
  EXPECT_EQ(Names(Physics::OverlapSphere({-1.3f, -1.3f, 0}, 1.6f)).count("Inside"), 1u);
  EXPECT_EQ(Names(Physics::OverlapSphere({-1.3f, -1.3f, 0}, 0.1f)), (std::set<std::string>{"Ball"}));
}

}  // namespace
}  // namespace engine::test
