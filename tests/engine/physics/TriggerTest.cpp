/*
 * Checks which trigger and collision callbacks arrive, how many times and at what moment. Objects
 * given a ContactLog write lines such as "Zone enter Box" into the fixture's shared log, the
 * receiver first and the other party second, and the tests count those lines after stepping the
 * scene. A missing line therefore means something only where the receiver carries a ContactLog.
 * Several tests step on after the expected event to show that it is not repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {
namespace {

// Adds line counting to the physics scene, working on the log that the ContactLog components are
// given.
class TriggerTest : public PhysicsScene {
 protected:
  // Compares whole lines, so a receiver, an event and another party must all match; a line that
  // never came gives 0.
  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
};

TEST_F(TriggerTest, ThrownBoxEntersOnceThenExitsWhenItLeaves) {
  Floor();
  Object* zone = Trigger("Zone", {3, 0.5f, 0}, {1, 1, 1});
  ContactLog* zoneLog = zone->AddComponent<ContactLog>(&log);
  Object* box = Box("Box", {0, 0.3f, 0}, {0.3f, 0.3f, 0.3f}, 1);
  box->AddComponent<ContactLog>(&log);
  // The box's front face reaches the zone's near side at x = 2.5 after 2.35 / 7, about 0.34 s. By
  // then its centre is near y = 0.42, well inside the zone's height of 0 to 1.
  box->GetComponent<Rigidbody>()->SetVelocity({7, 2, 0});  // thrown along the floor, through the zone

  // Waiting for the exit covers the whole passage, so the enters can be counted afterwards in one
  // go.
  ASSERT_TRUE(RunUntil(300, [&] { return Count("Zone exit Box") > 0; }));
  EXPECT_EQ(Count("Zone enter Box"), 1);
  EXPECT_EQ(Count("Box enter Zone"), 1) << "both parties hear of it";
  EXPECT_EQ(Count("Box exit Zone"), 1);
  EXPECT_GT(zoneLog->stays, 0);
  EXPECT_EQ(Count("Zone enter Floor"), 0) << "a static trigger ignores static colliders";
  // Another second of simulation would bring out a late or repeated enter or exit.
  Step(60);
  EXPECT_EQ(Count("Zone enter Box"), 1);
  EXPECT_EQ(Count("Zone exit Box"), 1);
}

TEST_F(TriggerTest, DeactivatingABoxInsideGivesOneCleanExit) {
  Floor();
  Object* bin = Trigger("Bin", {0, 0.5f, 0}, {2, 1, 2});
  bin->AddComponent<ContactLog>(&log);
  Object* box = Box("Box", {0, 2, 0}, {0.4f, 0.4f, 0.4f}, 1);
  box->AddComponent<ContactLog>(&log);
  // The bin reaches up to y = 1 and the box's underside starts at 1.8, so the fall to the rim
  // takes about 0.4 s, far less than the 120 steps allowed.
  ASSERT_TRUE(RunUntil(120, [&] { return Count("Bin enter Box") == 1; }));
  Step(10);

  box->SetActive(false);
  // No step has run since SetActive, so the exit has to be sent from within that call.
  EXPECT_EQ(Count("Bin exit Box"), 1) << "the bin hears the box leave at once";
  EXPECT_EQ(Count("Box exit Bin"), 0) << "the inactive box hears nothing";
  Step(30);
  EXPECT_EQ(Count("Bin exit Box"), 1);

  // Back on, still inside: it enters again.
  box->SetActive(true);
  Step(2);
  // The earlier exit ended the pair, so coming back counts as a second enter rather than a
  // continued stay.
  EXPECT_EQ(Count("Bin enter Box"), 2);
}

TEST_F(TriggerTest, DestroyedPartiesLeaveWithoutCallbacksToTheDead) {
  Floor();
  Object* bin = Trigger("Bin", {0, 0.5f, 0}, {2, 1, 2});
  bin->AddComponent<ContactLog>(&log);
  Object* first = Box("First", {-0.5f, 0.2f, 0}, {0.4f, 0.4f, 0.4f}, 1);
  Object* second = Box("Second", {0.5f, 0.2f, 0}, {0.4f, 0.4f, 0.4f}, 1);
  second->AddComponent<ContactLog>(&log);
  Step(3);
  // Both boxes start inside the bin. Without these enters the exits checked below would prove
  // nothing, hence ASSERT.
  ASSERT_EQ(Count("Bin enter First"), 1);
  ASSERT_EQ(Count("Second enter Bin"), 1);

  world.Destroy(first);
  // The exits of destroyed objects are looked for after one step, not straight after the call as
  // with SetActive.
  Step(1);
  EXPECT_EQ(Count("Bin exit First"), 1) << "a destroyed box leaves the trigger";

  world.Destroy(bin);
  Step(1);
  // The bin's own log component went with it, so the line to look for is the one from the
  // surviving box.
  EXPECT_EQ(Count("Second exit Bin"), 1) << "a box in a destroyed trigger leaves it";
  log.clear();
  Step(30);
  EXPECT_TRUE(log.empty()) << "nothing more arrives";
}

TEST_F(TriggerTest, HandlerThatSwitchesTheOtherOffEndsThePairCleanly) {
  // A bin that swallows what enters it, as the dust bin does.
  struct Swallow : ComponentT<Swallow> {
    // Switches the other party off while the enter of that very pair is being delivered, so the
    // pair ends before the box has had its turn.
    void OnTriggerEnter(Collider* other) override { other->object()->SetActive(false); }
  };
  Floor();
  Object* bin = Trigger("Bin", {0, 0.5f, 0}, {2, 1, 2});
  bin->AddComponent<Swallow>();
  bin->AddComponent<ContactLog>(&log);
  Object* box = Box("Box", {0, 2, 0}, {0.4f, 0.4f, 0.4f}, 1);
  box->AddComponent<ContactLog>(&log);
  ASSERT_TRUE(RunUntil(120, [&] { return !box->activeSelf(); }));
  Step(10);
  EXPECT_EQ(Count("Bin exit Box"), 1);
  EXPECT_EQ(Count("Box enter Bin"), 0) << "switched off before its own enter";
  // Counting all lines also rules out repeats and any message to the box, which the single counts
  // above would not show.
  EXPECT_EQ(log.size(), 2u) << "the bin's enter, then its exit";
}

TEST_F(TriggerTest, IgnoredLayersAndSleepingBodiesStillFollowTheRules) {
  Layers::Register(9, "Box");
  Physics::IgnoreLayerCollision(9, 0);
  Floor();  // the floor is on layer 0 as well: let the box rest on a layer that collides
  // Shares layer 9 with the box and so can hold it up while the floor on layer 0 cannot. Its top
  // is at y = 1, which puts the resting box's centre at 1.15, within the zone's 0.95 to 1.45.
  Object* stand = Box("Stand", {0, 0.5f, 0}, {1, 1, 1});
  stand->SetLayer(9);
  Object* zone = Trigger("Zone", {0, 1.2f, 0}, {1, 0.5f, 1});  // layer 0
  zone->AddComponent<ContactLog>(&log);
  Object* box = Box("Box", {0, 1.2f, 0}, {0.3f, 0.3f, 0.3f}, 1);
  box->SetLayer(9);
  Step(30);
  // The box has overlapped the zone from the start, so only the layer rule keeps the enter away.
  EXPECT_EQ(Count("Zone enter Box"), 0) << "layers 0 and 9 never touch";

  // Passing false lifts the rule again. The box is already inside, so the enter must come from the
  // changed rule and not from a movement into the zone.
  Physics::IgnoreLayerCollision(9, 0, false);
  ASSERT_TRUE(RunUntil(5, [&] { return Count("Zone enter Box") == 1; }));
  ASSERT_TRUE(RunUntil(600, [&] { return box->GetComponent<Rigidbody>()->IsSleeping(); }));
  // Drops the enter logged above, so that whatever appears from here on was sent while the box
  // slept.
  log.clear();
  Step(10);
  EXPECT_TRUE(log.empty()) << "a box asleep inside stays inside, with no new enter or exit";
}

TEST_F(TriggerTest, TriggerDecidesByShapeNotBounds) {
  Floor();
  // A round zone: a box in the corner of its bounding box is outside it.
  Object* zone = world.CreateObject("Round");
  zone->transform()->SetPosition({0, 1, 0});
  auto* sphere = zone->AddComponent<SphereCollider>();
  sphere->SetRadius(1);
  sphere->SetTrigger(true);
  zone->AddComponent<ContactLog>(&log);
  // The box's nearest corner is 0.75 from the centre on each axis, a distance of about 1.30,
  // outside the radius of 1 yet within the bounds that reach 1 on each axis.
  Object* box = Box("Box", {0.85f, 1.85f, 0.85f}, {0.2f, 0.2f, 0.2f}, 1);
  box->GetComponent<Rigidbody>()->SetUseGravity(false);
  Step(5);
  EXPECT_EQ(Count("Round enter Box"), 0);
  // Now the box's centre is about 0.52 from the sphere's centre, inside the round shape itself.
  box->transform()->SetPosition({0.3f, 1.3f, 0.3f});
  Step(2);
  EXPECT_EQ(Count("Round enter Box"), 1);
}

// A zone that stands still hears every kind of thing that moves into it, and nothing of
// what stands in it with it.
TEST_F(TriggerTest, StandingZoneHearsEveryMoverButNotWhatStandsInIt) {
  Object* zone = Trigger("Zone", {0, 1, 0}, {3, 2, 3});
  zone->AddComponent<ContactLog>(&log);
  Box("Shelf", {0.8f, 1, 0.8f}, {0.5f, 1, 0.5f});          // no body: stands
  Trigger("Mat", {-0.8f, 1, -0.8f}, {0.5f, 0.2f, 0.5f});    // a standing trigger too
  Object* crate = Box("Crate", {10, 1, 0}, {0.4f, 0.4f, 0.4f}, 1);
  crate->GetComponent<Rigidbody>()->SetUseGravity(false);
  Object* player = world.CreateObject("Player");
  player->transform()->SetPosition({0, 1, 10});
  player->AddComponent<CharacterController>();
  Object* cart = Box("Cart", {-10, 1, 0}, {0.4f, 0.4f, 0.4f}, 1);  // a body with a trigger riding on it
  cart->GetComponent<Rigidbody>()->SetUseGravity(false);
  Object* sensor = world.CreateObject("Sensor", cart);
  sensor->AddComponent<BoxCollider>()->SetTrigger(true);
  // The shelf and the mat already overlap the zone while the three movers are still about 10 away,
  // so any line here would come from something standing.
  Step(3);
  EXPECT_TRUE(log.empty()) << "the shelf and the mat never report";

  // Each mover is placed straight into the zone, without crossing its border step by step.
  crate->transform()->SetPosition({0.3f, 1, 0});
  player->transform()->SetPosition({0, 1, -0.3f});
  cart->transform()->SetPosition({-0.3f, 1, 0.3f});
  Step(2);
  for (const char* mover : {"Zone enter Crate", "Zone enter Player", "Zone enter Sensor"})
    EXPECT_EQ(Count(mover), 1) << mover;
  EXPECT_EQ(Count("Zone enter Shelf") + Count("Zone enter Mat"), 0);
}

TEST_F(TriggerTest, CollisionEnterReportsTheOtherPartyOnce) {
  struct Impact : ComponentT<Impact> {
    void OnCollisionEnter(const Collision& c) override {
      ++count;
      // Copies the report because the test reads it after the step has returned; a later hit
      // overwrites it.
      collision = c;
    }
    int count = 0;
    Collision collision;
  };
  Object* floor = Floor();
  floor->AddComponent<ContactLog>(&log);
  Object* box = Box("Box", {0, 2, 0}, {0.5f, 0.5f, 0.5f}, 1);
  Impact* impact = box->AddComponent<Impact>();
  // The fall takes about 0.6 s, so most of these two seconds is spent in contact, which must not
  // count as further hits.
  Step(120);
  ASSERT_EQ(impact->count, 1);
  EXPECT_EQ(Count("Floor hit Box"), 1) << "the floor hears of it as well";
  const Collision& c = impact->collision;
  EXPECT_EQ(c.object(), floor);
  // The floor has a collider but no body, so the report names its object and leaves the rigidbody
  // null.
  EXPECT_EQ(c.rigidbody, nullptr);
  // Fell 1.75: about sqrt(2 g h) = 5.9 towards the floor, so the floor comes up at it.
  EXPECT_NEAR(c.relativeVelocity.y, 5.9f, 0.5f);
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-3f) << "from the floor towards the box";
  // The impulse is the one acting on the receiver: the floor pushes the box up.
  EXPECT_GT(c.impulse.y, 0);

  // Once it sleeps a second box lands on it, body against body. Woken, it still touches
  // the floor: that contact is not new.
  ASSERT_TRUE(RunUntil(600, [&] { return box->GetComponent<Rigidbody>()->IsSleeping(); }));
  Object* second = Box("Second", {0, 2, 0}, {0.5f, 0.5f, 0.5f}, 1);
  Step(120);
  ASSERT_EQ(impact->count, 2);
  EXPECT_EQ(Count("Floor hit Box"), 1);
  EXPECT_EQ(impact->collision.rigidbody, second->GetComponent<Rigidbody>());
  // The velocity is the other party's relative to the receiver, hence negative now. The second box
  // falls 1.25 before contact, which gives about 4.95 downwards.
  EXPECT_LT(impact->collision.relativeVelocity.y, -4) << "the second box came down at it";
  EXPECT_NEAR(impact->collision.contacts[0].normal.y, -1, 1e-3f) << "from the box above, downwards";
}

}  // namespace
}  // namespace engine::test
