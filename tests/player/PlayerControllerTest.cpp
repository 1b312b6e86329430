/*
 * Moves a player with virtual axes and buttons and checks where its body and eye end up. The
 * fixture stands a capsule on the floor and gives it a child object as the eye; the body carries
 * the turn to the side and the eye the pitch. A virtual axis keeps its value until it is set
 * again, so the helpers return it to zero afterwards. The footstep picker needs no world and is
 * tested by itself.
 */
#include "player/PlayerController.h"

#include <set>

#include "PlayerTestScene.h"
#include "engine/platform/Random.h"
#include "support/Stepping.h"

namespace game::test {
namespace {

class ControllerTest : public PlayerScene {
 protected:
  void SetUp() override {
    Floor();
    body = world.CreateObject("Player");
    // Half the height of 1.8 is 0.9, so the capsule starts 0.02 above the floor and drops into
    // contact during the settling steps.
    body->transform()->SetPosition({0, 0.92f, 0});
    cc = body->AddComponent<engine::CharacterController>();
    cc->SetRadius(0.35f);
    cc->SetHeight(1.8f);
    pc = body->AddComponent<PlayerController>();
    eye = world.CreateObject("Eye", body);
    eye->transform()->SetLocalPosition({0, 0.7f, 0});
    pc->cameraTransform = eye->transform();
    pc->playerCam = eye->transform();
    Step(10);  // settle on the floor
  }
  // Runs one more frame after clearing the axis, so that later checks do not see the last frame of
  // motion.
  void Hold(const char* axis, float value, int frames) {
    input().SetVirtualAxis(axis, value);
    Step(frames);
    input().SetVirtualAxis(axis, 0);
    Step();
  }
  // Gives the press and the release a frame each, so that a second call counts as a new press.
  void Press(const char* button) {
    input().PressVirtualButton(button);
    Step();
    input().ReleaseVirtualButton(button);
    Step();
  }
  // Height of the capsule's lowest point. It should stay at the floor while crouching changes both
  // the centre and the height.
  float Feet() const { return cc->CapsuleCentre().y - cc->worldHeight() / 2; }

  engine::Object* body = nullptr;
  engine::Object* eye = nullptr;
  engine::CharacterController* cc = nullptr;
  PlayerController* pc = nullptr;
};

TEST_F(ControllerTest, WalkingIntoAWallStopsAtItsFace) {
  Box("Wall", {0, 1.5f, 3}, {10, 3, 0.5f});  // face at z = 2.75
  Hold("Vertical", 1, 180);
  const engine::Vector3 p = body->transform()->position();
  // The radius keeps the centre 0.35 from the face, at z = 2.4. The check allows 0.01 beyond that
  // and 0.1 short of it.
  EXPECT_LT(p.z, 2.75f - 0.35f + 0.01f);
  EXPECT_GT(p.z, 2.75f - 0.35f - 0.1f) << "walked all the way up to the wall";
  EXPECT_NEAR(p.x, 0, 0.01f);
  EXPECT_NEAR(Feet(), 0, 0.05f);
}

TEST_F(ControllerTest, RunningTakesEffectFromTheNextFrame) {
  input().SetVirtualAxis("Vertical", 1);
  Step(5);
  input().PressVirtualButton("Run");
  Step();
  EXPECT_NEAR(cc->velocity().z, pc->walkSpeed, 0.05f);
  Step();
  EXPECT_NEAR(cc->velocity().z, pc->runSpeed, 0.05f);
}

TEST_F(ControllerTest, CrouchedUnderALowShelfThePlayerCannotStandUp) {
  Box("Shelf", {0, 1.6f, 2}, {3, 0.4f, 3});  // underside at 1.4, lower than standing height
  Press("Crouch");
  ASSERT_TRUE(pc->crouch);
  Step(60);
  EXPECT_NEAR(cc->height(), pc->crouchHeight, 0.01f);
  EXPECT_NEAR(Feet(), 0, 0.05f) << "the capsule shrinks towards the floor";
  EXPECT_NEAR(eye->transform()->localPosition().y, pc->cameraCrouchOffset, 0.01f);
  Hold("Vertical", 1, 60);  // under the shelf
  ASSERT_GT(body->transform()->position().z, 1.0f);
  // The underside is at 1.6 - 0.2 = 1.4, and the distance counts from 0.35 above the floor, which
  // equals the radius, giving 1.05.
  EXPECT_NEAR(pc->CheckDistance(), 1.4f - 0.35f, 0.05f);

  Press("Crouch");
  EXPECT_TRUE(pc->crouch) << "too little headroom to stand";
  // The shelf ends at z = 3.5, so beyond z = 4 the whole capsule is clear of it.
  Hold("Vertical", 1, 120);  // out the other side
  ASSERT_GT(body->transform()->position().z, 4.0f);
  Press("Crouch");
  EXPECT_FALSE(pc->crouch);
  Step(60);
  EXPECT_NEAR(cc->height(), pc->normalHeight, 0.01f);
}

TEST_F(ControllerTest, ThePitchStopsAtStraightUpAndTurnsBackAtOnce) {
  Hold("Mouse Y", 20, 120);  // far past the upper limit
  EXPECT_EQ(pc->clampX, 90);
  EXPECT_NEAR(eye->transform()->forward().y, 1, 1e-3f) << "looking straight up";
  // The surplus must not pile up past 90, or the downward drag that follows would have to use it
  // up before the view moved.
  Hold("Mouse Y", 5, 10);
  EXPECT_NEAR(eye->transform()->forward().y, 1, 1e-3f) << "further upward drags do nothing";

  input().SetVirtualAxis("Mouse Y", -1);
  Step();
  // 0.9999 is the cosine of about 0.8 degrees, so a single frame has to turn the eye further than
  // that.
  EXPECT_LT(eye->transform()->forward().y, 0.9999f) << "a downward drag turns at once";
  input().SetVirtualAxis("Mouse Y", 0);

  Hold("Mouse Y", -20, 120);
  EXPECT_EQ(pc->clampX, -90);
  EXPECT_NEAR(eye->transform()->forward().y, -1, 1e-3f);
}

TEST_F(ControllerTest, LookingTurnsTheSameAngleAtAnyFrameRate) {
  // Half a second of the same sweep, in 30 and in 120 frames.
  input().SetVirtualAxis("Mouse X", 0.5f);
  engine::testing::StepFrames(world, 30);
  const float at60 = body->transform()->eulerAngles().y;
  // Without this the second sweep would add to the first.
  body->transform()->SetEulerAngles({0, 0, 0});
  engine::testing::StepFrames(world, 60, 1.0f / 120);
  EXPECT_NEAR(body->transform()->eulerAngles().y, at60, 0.01f);
  // The turn rate is axis * 2 * mouseSensetivity in degrees a second, so half a second at 0.5
  // turns by half the sensitivity.
  EXPECT_NEAR(at60, 0.5f * 2 * pc->mouseSensetivity * 0.5f, 0.5f);
}

TEST_F(ControllerTest, ALockedControllerNeitherTurnsNorMoves) {
  pc->locked = true;
  input().SetVirtualAxis("Vertical", 1);
  input().SetVirtualAxis("Mouse X", 1);
  const engine::Vector3 at = body->transform()->position();
  Step(30);
  EXPECT_LT(glm::distance(body->transform()->position(), at), 1e-4f);
  EXPECT_NEAR(body->transform()->eulerAngles().y, 0, 1e-4f);
}

TEST_F(ControllerTest, TheTutorialTurnsTheViewToATargetAndGivesTheControlsBack) {
  engine::Object* target = world.CreateObject("Target");
  const engine::Vector3 eyeAt = eye->transform()->position();
  // Offset from the eye, not the body, because the pitch is measured there: 4 across and 4 down
  // make 45 degrees.
  target->transform()->SetPosition(eyeAt + engine::Vector3(4, -4, 0));  // to the right, 45 degrees down
  pc->TutorialLookAt(target->transform());
  Step();
  EXPECT_FALSE(input().enabled()) << "no player input while the view turns";
  Step(70);
  EXPECT_TRUE(input().enabled());
  EXPECT_NEAR(body->transform()->eulerAngles().y, 90, 0.5f) << "the body faces the target";
  // DeltaAngle makes the comparison independent of whether the angle is reported with a full turn
  // added.
  EXPECT_NEAR(engine::math::DeltaAngle(0, eye->transform()->localEulerAngles().x), 45, 0.5f);
  EXPECT_NEAR(eye->transform()->localEulerAngles().y, 0, 0.5f);
  const engine::Vector3 f = eye->transform()->forward();
  EXPECT_NEAR(f.x, 0.7071f, 0.01f);
  EXPECT_NEAR(f.y, -0.7071f, 0.01f);
  // The pitch limits count from the new view: straight down is 45 degrees further, and the
  // view never tips over past it on the way.
  input().SetVirtualAxis("Mouse Y", -3);
  for (int i = 0; i < 60; ++i) {
    Step();
    // The body now faces along x, so the forward x shrinks to 0 at straight down and would turn
    // negative past it.
    ASSERT_GE(eye->transform()->forward().x, -1e-3f) << "tipped over, frame " << i;
  }
  EXPECT_NEAR(eye->transform()->forward().y, -1, 1e-3f);
}

TEST(FootStepTest, PicksOnlyClipsThatExist) {
  // A fixed seed makes the 200 draws below the same on every run.
  engine::Random::Shared().Reseed(7);
  EXPECT_EQ(PlayerController::PickFootStep(0), -1);
  EXPECT_EQ(PlayerController::PickFootStep(1), 0) << "the only clip plays";
  std::set<int> seen;
  // With four clips, index 0 must not come up, and 200 draws are plenty to meet the other three.
  for (int i = 0; i < 200; ++i) seen.insert(PlayerController::PickFootStep(4));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3})) << "the first clip stays out of the rotation";
}

}  // namespace
}  // namespace game::test
