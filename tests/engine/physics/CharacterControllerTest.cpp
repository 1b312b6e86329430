/*
 * Drives a CharacterController about small box scenes and checks where it ends up, what it reports
 * touching and how many sweeps it costs. Tests place a capsule with Player and, but for the
 * SimpleMove one, drive it with Walk, which steps the world, works out a falling speed from the
 * last grounded state and hands both to Move. Results are read from the transform, the
 * controller's flags and Feet. The current player and its falling speed stay in the fixture
 * between calls, so Player has to come before Walk, Held or Feet.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::test {
namespace {

constexpr float kRadius = 0.4f;
// The gap the controller keeps to what it meets: at a wall face at x = 2 its centre stops at 2 -
// 0.4 - 0.02 = 1.58. Height checks allow twice this.
constexpr float kSkin = 0.02f;

class ControllerTest : public PhysicsScene {
 protected:
  void SetUp() override { Floor(); }

  // A 2-high player with its feet at `feet`.
  CharacterController* Player(const Vector3& feet) {
    Object* o = world.CreateObject("Player");
    // The transform marks the middle of the 2-high capsule, so it goes 1 above the feet, plus the
    // skin so that the capsule starts clear of the floor.
    o->transform()->SetPosition(feet + Vector3(0, 1 + kSkin, 0));
    cc = o->AddComponent<CharacterController>();
    cc->SetHeight(2);
    cc->SetRadius(kRadius);
    cc->SetSkinWidth(kSkin);
    return cc;
  }
  // Walks at `velocity` for `seconds`, with gravity, as the player's own controller does.
  void Walk(const Vector3& velocity, float seconds) {
    // The cast drops any part of a frame, and Walk(v, kFrame) runs exactly one.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Step();
      // Reads the grounded state the previous Move left, so it has to come before this frame's
      // Move. On the ground a small downward speed remains, so that the floor is met again each
      // frame; in the air the speed builds up.
      fall = cc->isGrounded() ? -1.0f : fall - 9.81f * kFrame;
      cc->Move(Vector3(velocity.x, fall, velocity.z) * kFrame);
    }
  }
  // A box of `size` carried in front of the player, as a held item is.
  void Held(float size) {
    Object* held = world.CreateObject("Held", cc->object());
    // Its middle is 0.6 ahead, so a 0.4 box reaches from 0.4 to 0.8, starting right at the
    // capsule's radius.
    held->transform()->SetLocalPosition({0, 0.5f, 0.6f});
    held->AddComponent<BoxCollider>()->SetSize({size, size, size});
    held->AddComponent<Rigidbody>()->SetKinematic(true);
  }
  // Worked out from the capsule and not the transform, so it still holds when crouching moves the
  // centre.
  Vector3 Feet() const { return cc->CapsuleCentre() - Vector3(0, cc->worldHeight() / 2, 0); }

  CharacterController* cc = nullptr;
  Object* ground = nullptr;
  // Vertical speed, kept from one Walk to the next so that a fall can span several calls.
  float fall = 0;
};

TEST_F(ControllerTest, StandsOnTheFloorAndFallsThroughTheAir) {
  Player({0, 0, 0});
  Walk({0, 0, 0}, 0.2f);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::Below);
  EXPECT_NEAR(Feet().y, 0, 2 * kSkin);

  // This sets the capsule's middle, so the feet are about 3 up. One frame is walked before the
  // first check because the grounded state is read after a Move.
  cc->transform()->SetPosition({0, 4, 0});
  Walk({0, 0, 0}, kFrame);
  EXPECT_FALSE(cc->isGrounded());
  Walk({0, 0, 0}, 1.5f);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(Feet().y, 0, 2 * kSkin);
}

TEST_F(ControllerTest, ReportsItsActualVelocity) {
  Player({0, 0, 0});
  Walk({2, 0, 0}, 0.5f);
  EXPECT_NEAR(cc->velocity().x, 2, 0.01f);
  EXPECT_NEAR(cc->velocity().y, 0, 0.01f) << "standing on the floor, gravity moves it nowhere";
  EXPECT_NEAR(cc->transform()->position().x, 1, 0.05f);
}

TEST_F(ControllerTest, SimpleMoveAppliesGravityAndIgnoresVerticalSpeed) {
  Player({0, 1, 0});
  for (int i = 0; i < 60; ++i) {
    Step();
    cc->SimpleMove({2, 5, 0});
  }
  EXPECT_TRUE(cc->isGrounded()) << "fell the metre onto the floor";
  EXPECT_NEAR(Feet().y, 0, 2 * kSkin);
  EXPECT_NEAR(cc->velocity().x, 2, 0.01f);
  EXPECT_NEAR(cc->transform()->position().x, 2, 0.05f);
}

TEST_F(ControllerTest, StopsAtAWallAndSlidesAlongIt) {
  Box("Wall", {2.5f, 1, 0}, {1, 2, 20});  // near face at x = 2
  Player({0, 0, 0});
  Walk({2, 0, 0}, 2);
  EXPECT_NEAR(cc->transform()->position().x, 2 - kRadius - kSkin, 0.01f);
  EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::Sides);
  EXPECT_NEAR(cc->velocity().x, 0, 0.05f);
  EXPECT_TRUE(cc->isGrounded());

  const float z = cc->transform()->position().z;
  Walk({2, 0, 2}, 1);
  EXPECT_NEAR(cc->transform()->position().z - z, 2, 0.1f) << "slides along the wall";
  EXPECT_NEAR(cc->transform()->position().x, 2 - kRadius - kSkin, 0.01f);
}

struct StepCase {
  float height;
  bool climbs;
};

// GoogleTest finds this by argument lookup and prints the height in failure messages instead of
// the struct's raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << "step " << c.height; }

class StepTest : public ControllerTest, public ::testing::WithParamInterface<StepCase> {};

INSTANTIATE_TEST_SUITE_P(Heights, StepTest,
                         ::testing::Values(StepCase{0.1f, true}, StepCase{0.28f, true}, StepCase{0.4f, false},
                                           StepCase{1.0f, false}));

TEST_P(StepTest, WalksUpStepsNoHigherThanTheStepOffset) {
  const StepCase& c = GetParam();
  Box("Step", {3, c.height / 2, 0}, {4, c.height, 4});  // from x = 1 to 5
  Player({0, 0, 0});
  // The heights 0.28 and 0.4 lie on either side of this default; were it changed, the cases would
  // no longer test the limit.
  ASSERT_NEAR(cc->stepOffset(), 0.3f, 1e-6f);
  Walk({2, 0, 0}, 2);
  if (c.climbs) {
    EXPECT_GT(cc->transform()->position().x, 2.5f);
    EXPECT_NEAR(Feet().y, c.height, 2 * kSkin) << "stands on top of the step";
    EXPECT_TRUE(cc->isGrounded());
  } else {
    EXPECT_NEAR(cc->transform()->position().x, 1 - kRadius, kSkin + 1e-3f) << "stopped at the riser";
    EXPECT_NEAR(Feet().y, 0, 2 * kSkin);
  }
}

struct SlopeCase {
  float degrees;
  bool climbs;
};

void PrintTo(const SlopeCase& c, std::ostream* os) { *os << "slope " << c.degrees; }

class SlopeTest : public ControllerTest, public ::testing::WithParamInterface<SlopeCase> {};

INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest, ::testing::Values(SlopeCase{30, true}, SlopeCase{60, false}));

TEST_P(SlopeTest, WalksUpSlopesWithinTheLimit) {
  const SlopeCase& c = GetParam();
  // A ramp whose top face rises from the floor at x = 1.
  const float a = glm::radians(c.degrees);
  const Vector3 along(std::cos(a), std::sin(a), 0);
  const Vector3 up(-std::sin(a), std::cos(a), 0);
  // The box's middle is 3 up the slope and half its thickness below the top face, which puts the
  // lower end of that face exactly at (1, 0).
  Box("Ramp", Vector3(1, 0, 0) + along * 3.0f - up * 0.1f, {6, 0.2f, 4}, 0, math::Euler(0, 0, c.degrees));
  Player({0, 0, 0});
  Walk({2, 0, 0}, 2.5f);
  if (c.climbs) {
    EXPECT_GT(Feet().y, 1.5f);
    EXPECT_TRUE(cc->isGrounded());
  } else {
    // At x = 1.2 a 60 degree face has risen 0.2 * 1.73 = 0.35, so both limits allow the same small
    // climb.
    EXPECT_LT(Feet().y, 0.35f);
    EXPECT_LT(cc->transform()->position().x, 1.2f);
  }
}

TEST_F(ControllerTest, CrouchingPassesUnderAShelfItCannotPassStanding) {
  Box("Shelf", {3, 1.6f, 0}, {2, 0.2f, 4});  // underside at 1.5, from x = 2 to 4
  Player({0, 0, 0});
  Walk({2, 0, 0}, 2);
  EXPECT_NEAR(cc->transform()->position().x, 2 - kRadius - kSkin, 0.02f) << "the head meets the shelf";

  // Crouch as the player does: half the height, the centre lowered so the feet stay put.
  cc->SetHeight(1);
  // The middle drops from 1.02 to 0.52, and half the new height below that is 0.02, where the feet
  // were.
  cc->SetCenter({0, -0.5f, 0});
  Walk({2, 0, 0}, 1);
  EXPECT_GT(cc->transform()->position().x, 3);
  EXPECT_NEAR(Feet().y, 0, 2 * kSkin);
  EXPECT_TRUE(cc->isGrounded());

  // Under the shelf there is no room to stand: the headroom cast from the feet says so.
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(Feet(), kRadius, {0, 1, 0}, hit, 10));
  // The sphere's centre travels about 1.5 - 0.4 - 0.02 = 1.08, well short of the standing height
  // of 2.
  EXPECT_LT(hit.distance, 2.0f);
  EXPECT_EQ(hit.object()->name(), "Shelf");
}

TEST_F(ControllerTest, IgnoresWhatItCarriesButIsPushedOutOfWhatMovesIntoIt) {
  Player({0, 0, 0});
  Held(0.4f);
  Walk({0, 0, 2}, 1);
  EXPECT_NEAR(cc->transform()->position().z, 2, 0.05f) << "what it holds does not block it";

  // A crate dropped half into the capsule's side is left behind by the next move.
  Object* crate = Box("Crate", cc->transform()->position() + Vector3(0.6f, 0, 0), {0.5f, 0.5f, 0.5f});
  Walk({0, 0, 0}, kFrame);
  // Distance from the player's axis to the crate's near face. It starts at 0.6 - 0.25 = 0.35,
  // which is 0.05 inside the radius.
  const float gap = crate->transform()->position().x - 0.25f - cc->transform()->position().x;
  EXPECT_GE(gap, kRadius - 1e-3f);
}

// Below this point a plain Physics means this function, while Physics:: still finds the class,
// since lookup before :: skips functions.
PhysicsWorld& Physics(World& world) { return world.System<PhysicsWorld>(); }

TEST_F(ControllerTest, StandingStillOnUnchangedGroundSweepsNoMore) {
  Player({0, 0, 0});
  Held(0.3f);
  Walk({0, 0, 0}, 0.2f);
  // Taken after the player has settled, so that sweeps made while landing do not count.
  const uint64_t sweeps = Physics(world).controllerSweeps();
  // Looking around turns the body and swings what it holds, every frame.
  for (int i = 0; i < 60; ++i) {
    // Turning about the upright axis leaves the capsule's shape where it was, so it gives no cause
    // to sweep again.
    cc->transform()->SetEulerAngles({0, static_cast<float>(i) * 3, 0});
    Walk({0, 0, 0}, kFrame);
  }
  EXPECT_EQ(Physics(world).controllerSweeps(), sweeps);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(Feet().y, 0, 2 * kSkin);
  EXPECT_EQ(cc->velocity(), Vector3(0));
  Walk({1, 0, 0}, 0.1f);  // walking sweeps again
  EXPECT_GT(Physics(world).controllerSweeps(), sweeps);
  EXPECT_GT(cc->transform()->position().x, 0.05f);
}

// Whatever changes where a standing player would end up is answered as before.
TEST_F(ControllerTest, StandingStillFeelsTheGroundChange) {
  struct Case {
    const char* what;
    std::function<void()> change;
    float feet;  // where its feet end up
    bool grounded;
    float pushedTo = 0;  // below 0: pushed along -x beyond this
  };
  // The lambdas read cc and ground when called, so they act on the objects made for their own
  // case. Lowering the 0.2 thick ground to -0.6 puts its top at -0.5; the crate overlaps the
  // capsule by 0.05, hence the push beyond -0.05.
  const Case cases[] = {
      {"the floor lowered", [this] { ground->transform()->SetPosition({0, -0.6f, 0}); }, -0.5f, true},
      {"the floor removed", [this] { world.Destroy(ground); }, 0, false},
      {"a crate put into its side",
       [this] { Box("Crate", cc->transform()->position() + Vector3(0.6f, 0, 0), {0.5f, 0.5f, 0.5f}); }, 0, true, -0.05f},
      {"put down in the air by the game", [this] { cc->transform()->SetPosition({0, 3, 0}); }, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The floor from SetUp has to go too: its top is also at y = 0 and would hold the player up
    // once this case's ground is lowered or removed.
    for (Object* o : world.roots()) world.Destroy(o);
    Step();
    ground = Box("Ground", {0, -0.1f, 0}, {4, 0.2f, 4});
    Player({0, 0, 0});
    // The case without a floor ends in a long fall, whose speed would otherwise carry over to the
    // next player.
    fall = 0;
    Walk({0, 0, 0}, 0.5f);
    ASSERT_TRUE(cc->isGrounded());
    c.change();
    Walk({0, 0, 0}, 1.5f);
    EXPECT_EQ(cc->isGrounded(), c.grounded);
    if (c.grounded) {
      EXPECT_NEAR(Feet().y, c.feet, 2 * kSkin);
    } else {
      EXPECT_LT(Feet().y, -1);
    }
    if (c.pushedTo < 0) {
      EXPECT_LT(cc->transform()->position().x, c.pushedTo);
    }
  }
}

}  // namespace
}  // namespace engine::test
