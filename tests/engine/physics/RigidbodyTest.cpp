/*
 * Runs rigid bodies through small scenes and checks where they end up, when they sleep and wake,
 * and what a raycast reports about them. Each test builds its scene with helpers from the
 * PhysicsScene fixture, advances it with Step or RunUntil, and reads the outcome from transforms
 * and Rigidbody components. Steps stand for time: 30 make half a second, and the expected fall
 * distances are worked out from that.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::test {
namespace {

using RigidbodyTest = PhysicsScene;

// Stops at the first body still awake; an empty list counts as asleep. Every object passed in must
// carry a Rigidbody, since the component is dereferenced directly.
bool AllAsleep(const std::vector<Object*>& objects) {
  for (Object* o : objects)
    if (!o->GetComponent<Rigidbody>()->IsSleeping()) return false;
  return true;
}

TEST_F(RigidbodyTest, BoxDroppedOntoPileLandsOnTopAndSleeps) {
  Floor();
  // A pyramid of 0.5 boxes: three at the bottom, two, then one on top.
  std::vector<Object*> pile;
  // Rows are built from the bottom up, so the last box pushed is the one on top; pile.back()
  // relies on that below.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 3 - row; ++i) {
      // Centres each row on x = 0: row 0 gives -0.52, 0 and 0.52, row 1 gives -0.26 and 0.26, row
      // 2 gives 0. The 0.52 spacing leaves a gap of 0.02 between boxes 0.5 wide, so neighbours do
      // not start in contact.
      const float x = (i - (2 - row) * 0.5f) * 0.52f;
      pile.push_back(Box("Pile", {x, 0.25f + row * 0.5f, 0}, {0.5f, 0.5f, 0.5f}, 2));
    }
  ASSERT_TRUE(RunUntil(600, [&] { return AllAsleep(pile); })) << "the pile never settled";
  const Vector3 top = pile.back()->transform()->position();

  Object* dropped = Box("Dropped", top + Vector3(0.05f, 3.0f, 0.05f), {0.5f, 0.5f, 0.5f}, 2);
  Rigidbody* rb = dropped->GetComponent<Rigidbody>();
  EXPECT_FALSE(rb->IsSleeping());
  ASSERT_TRUE(RunUntil(900, [&] { return rb->IsSleeping(); })) << "the dropped box never fell asleep";

  const Vector3 p = dropped->transform()->position();
  // Stacked 0.5 boxes have centres 0.5 apart, while a box lying on the floor would have its centre
  // at 0.25.
  EXPECT_NEAR(p.y, top.y + 0.5f, 0.06f) << "it rests on the top box, not beside the pile";
  EXPECT_NEAR(p.x, top.x, 0.3f);
  EXPECT_NEAR(p.z, top.z, 0.3f);
  EXPECT_NEAR(pile.back()->transform()->position().y, top.y, 0.05f) << "the pile still stands";
  EXPECT_LT(glm::length(rb->velocity()), 0.2f);
}

TEST_F(RigidbodyTest, DynamicTransformFollowsSimulationAndCodeMovesTeleport) {
  Floor();
  Object* box = Box("Box", {0, 5, 0}, {1, 1, 1}, 1);
  Step(30);  // half a second of free fall
  const float fallen = 5 - box->transform()->position().y;
  // Half g t squared with t = 0.5 gives about 1.23; the tolerance takes up the error of moving in
  // discrete steps.
  EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.25f, 0.15f);

  box->transform()->SetPosition({3, 2, 0});
  Step(3);
  EXPECT_NEAR(box->transform()->position().x, 3, 1e-3f) << "a code move teleports the body";
  EXPECT_LT(box->transform()->position().y, 2.0f) << "and it keeps falling from there";
}

TEST_F(RigidbodyTest, KinematicBodyFollowsCodeAndIsThrownFromRest) {
  Floor();
  Object* box = Box("Box", {0, 2, 0}, {0.4f, 0.4f, 0.4f}, 2);
  Rigidbody* rb = box->GetComponent<Rigidbody>();
  rb->SetKinematic(true);
  // Carried in the hands: moved each frame by code, untouched by gravity.
  for (int i = 0; i < 30; ++i) {
    // 0.05 per step is 3 units per second, the motion that must not carry over into the throw.
    box->transform()->SetPosition({i * 0.05f, 2, 0});
    Step(1);
  }
  EXPECT_NEAR(box->transform()->position().y, 2, 1e-4f);
  EXPECT_FALSE(rb->IsSleeping());

  rb->SetKinematic(false);
  // No step runs before the velocity is read, so the impulse has to act within the call: 25 / 2 =
  // 12.5.
  rb->AddForce({0, 0, 25}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().z, 12.5f, 1e-3f) << "impulse / mass, from rest";
  EXPECT_NEAR(rb->velocity().x, 0, 1e-3f) << "the hand's motion is not kept";
  // Six steps are 0.1 s, so 12.5 units per second covers about 1.25.
  Step(6);
  EXPECT_GT(box->transform()->position().z, 1.0f);
}

TEST_F(RigidbodyTest, RemovingWhatABodyRestsOnWakesIt) {
  Floor();
  Object* counter = Box("Counter", {0, 0.5f, 0}, {1, 1, 1});
  Object* box = Box("Box", {0, 1.25f, 0}, {0.5f, 0.5f, 0.5f}, 1);
  Rigidbody* rb = box->GetComponent<Rigidbody>();
  ASSERT_TRUE(RunUntil(600, [&] { return rb->IsSleeping(); }));

  counter->GetComponent<BoxCollider>()->SetEnabled(false);
  // Checked before any step: switching the collider off must wake the body within the call.
  EXPECT_FALSE(rb->IsSleeping());
  // Falling 1 unit takes about 0.45 s, so a full second leaves time to land.
  Step(60);
  EXPECT_NEAR(box->transform()->position().y, 0.25f, 0.05f) << "fell to the floor";
}

TEST_F(RigidbodyTest, ChildCollidersMoveWithTheirBody) {
  Floor();
  // A body whose only collider sits on a child, off centre.
  Object* root = world.CreateObject("Crate");
  root->transform()->SetPosition({0, 3, 0});
  root->AddComponent<Rigidbody>();
  Object* part = world.CreateObject("Part", root);
  part->transform()->SetLocalPosition({1, 0, 0});
  part->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  ASSERT_TRUE(RunUntil(600, [&] { return root->GetComponent<Rigidbody>()->IsSleeping(); }));

  EXPECT_NEAR(part->transform()->position().y, 0.25f, 0.03f) << "the part rests on the floor";
  RaycastHit hit;
  const Vector3 above = part->transform()->position() + Vector3(0, 2, 0);
  ASSERT_TRUE(Physics::Raycast(above, {0, -1, 0}, hit));
  // The collider names the child that was struck, while the rigidbody and object lead up to the
  // root that owns the body.
  EXPECT_EQ(hit.collider, part->GetComponent<BoxCollider>());
  EXPECT_EQ(hit.rigidbody(), root->GetComponent<Rigidbody>());
  EXPECT_EQ(hit.object(), root) << "a hit names the body's object";
}

// There is no floor, and the boxes stand 3 apart, so each one moves under its own settings alone.
// In 30 steps the free one drops about 1.23, from 3 to roughly 1.77.
TEST_F(RigidbodyTest, GravityAndConstraintsSettings) {
  Object* floating = Box("Floating", {0, 3, 0}, {1, 1, 1}, 1);
  floating->GetComponent<Rigidbody>()->SetUseGravity(false);
  Object* pinned = Box("Pinned", {3, 3, 0}, {1, 1, 1}, 1);
  pinned->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionY);
  Object* falling = Box("Falling", {6, 3, 0}, {1, 1, 1}, 1);
  Object* dragged = Box("Dragged", {9, 3, 0}, {1, 1, 1}, 1);
  dragged->GetComponent<Rigidbody>()->SetDrag(5);
  Step(30);
  EXPECT_NEAR(floating->transform()->position().y, 3, 1e-4f);
  EXPECT_NEAR(pinned->transform()->position().y, 3, 1e-4f);
  EXPECT_LT(falling->transform()->position().y, 2);
  EXPECT_GT(dragged->transform()->position().y, falling->transform()->position().y + 0.3f);
}

TEST_F(RigidbodyTest, DisabledOrInactiveBodiesLeaveTheWorld) {
  Object* box = Box("Box", {0, 3, 0}, {1, 1, 1}, 1);
  PhysicsWorld& pw = world.System<PhysicsWorld>();
  // No floor is laid here, so the box accounts for the only body and the only collider.
  EXPECT_EQ(pw.bodyCount(), 1u);
  EXPECT_EQ(pw.colliderCount(), 1u);
  box->SetActive(false);
  // The counts are read without a step in between, so leaving the world must happen inside
  // SetActive.
  EXPECT_EQ(pw.bodyCount(), 0u);
  EXPECT_EQ(pw.colliderCount(), 0u);
  Step(30);
  EXPECT_NEAR(box->transform()->position().y, 3, 1e-6f) << "an inactive body does not fall";
  box->SetActive(true);
  Step(30);
  EXPECT_LT(box->transform()->position().y, 2.5f);

  // A copy made from a template joins the world on its own.
  Object* tmpl = world.CreateTemplate("BoxTemplate");
  tmpl->AddComponent<BoxCollider>();
  tmpl->AddComponent<Rigidbody>();
  // Still the one body of the box: components added to a template do not join the simulation, only
  // those of its instances do.
  EXPECT_EQ(pw.bodyCount(), 1u);
  Object* copy = world.Instantiate(tmpl, {5, 3, 0}, math::Identity());
  EXPECT_EQ(pw.bodyCount(), 2u);
  Step(30);
  EXPECT_LT(copy->transform()->position().y, 2.5f);
}

}  // namespace
}  // namespace engine::test
