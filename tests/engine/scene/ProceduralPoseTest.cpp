/*
 * Checks poses that are worked out from a state name and a time. PartAngles gives the turn of one
 * part from its name alone, and Apply puts that turn on top of the part's own rest rotation in the
 * rig. The last test leaves Apply out and lets an Animator on the same object supply state and
 * time as the world steps.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/scene/ProceduralPose.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

// Angle in degrees between two rotations.
float AngleBetween(const Quaternion& a, const Quaternion& b) {
  // The dot product of unit quaternions is the cosine of half the angle, hence the doubling. The
  // absolute value is needed as q and -q are the same rotation, and the cap at 1 keeps rounding
  // from making acos return NaN.
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))));
}

class PoseTest : public ::testing::Test {
 protected:
  PoseTest() {
    rig = world.CreateObject("Customer");
    for (const char* n : {"LegL", "LegR", "ArmL", "Head"}) {
      Object* part = world.CreateObject(n, rig);
      part->transform()->SetLocalEulerAngles({0, 10, 0});  // a rest pose of its own
    }
    // A lid below a nested group is found too.
    lid = world.CreateObject("Lid", world.CreateObject("Top", rig));
    pose = rig->AddComponent<ProceduralPose>();
  }
  Quaternion Local(const char* path) { return rig->Child(path)->transform()->localRotation(); }
  World world;
  Object* rig = nullptr;
  Object* lid = nullptr;
  ProceduralPose* pose = nullptr;
};

TEST_F(PoseTest, WalkSwingsTheLegsOppositeWays) {
  pose->Apply("Walk", 0.25f);
  const Vector3 l = ProceduralPose::PartAngles("LegL", "Walk", 0.25f);
  const Vector3 r = ProceduralPose::PartAngles("LegR", "Walk", 0.25f);
  EXPECT_GT(std::abs(l.x), 20);
  EXPECT_FLOAT_EQ(l.x, -r.x);
  const Quaternion rest = math::Euler(0, 10, 0);
  // The turn is about x, so its size is |l.x|, and laying it over the rest rotation does not
  // change the angle measured from that rest.
  EXPECT_NEAR(AngleBetween(Local("LegL"), rest), std::abs(l.x), 0.1f);
  // Half a stride later the legs have changed places.
  EXPECT_NEAR(ProceduralPose::PartAngles("LegL", "Walk", 0.75f).x, r.x, 1e-3f);
}

TEST_F(PoseTest, StatesAreReadFromTheirNames) {
  struct Case {
    const char* state;
    const char* part;
    float time;
    float minAngle;  // degrees the part turns at least
  };
  // A minimum of 0 marks a part that must stay nearly still, under 5 degrees. Tail and LegFL are
  // not in the rig, as PartAngles needs no objects.
  const Case cases[] = {{"Sit", "LegL", 0, 80},      {"Sleeping", "Head", 0, 20}, {"isRun", "LegL", 0.25f, 40},
                        {"BoxOpen", "Lid", 1, 110},  {"BoxClosed", "Lid", 1, 0},   {"Idle", "LegL", 0.3f, 0},
                        {"PickProduct", "ArmL", 0, 60}, {"Happy", "Tail", 0.125f, 40},
                        {"Angry", "Head", 0, 18},        {"Angry", "Tail", 0.5f, 25}, {"Lie", "LegFL", 0, 75},
                        {"LayDown", "LegL", 0, 75}};
  for (const Case& c : cases) {
    const Vector3 a = ProceduralPose::PartAngles(c.part, c.state, c.time);
    const float turn = glm::length(a);
    EXPECT_GE(turn, c.minAngle) << c.state << " " << c.part;
    if (c.minAngle == 0) {
      EXPECT_LT(turn, 5) << c.state << " " << c.part;
    }
  }
}

TEST_F(PoseTest, PoseTurnsFromTheRestRotationEachFrameWithoutAdding) {
  pose->Apply("Sit", 0);
  const Quaternion once = Local("LegL");
  pose->Apply("Sit", 0);
  EXPECT_NEAR(AngleBetween(Local("LegL"), once), 0, 1e-3f);
  // Idle at time 0 leaves the leg unturned, so nothing of Sit may remain.
  pose->Apply("Idle", 0);
  EXPECT_NEAR(AngleBetween(Local("LegL"), math::Euler(0, 10, 0)), 0, 1e-3f);
}

TEST_F(PoseTest, LidOpensWithTheAnimatorsStateAndTime) {
  auto* animator = rig->AddComponent<Animator>();
  animator->AddState("BoxClosed", 0.5f, false);
  animator->AddState("BoxOpen", 0.5f, false);
  animator->Play("BoxOpen");
  // 40 frames of 0.02 s make 0.8 s, past the 0.5 given to each state, so the lid has finished its
  // swing.
  engine::testing::StepFrames(world, 40, 0.02f);
  EXPECT_NEAR(AngleBetween(lid->transform()->localRotation(), math::Identity()), 115, 0.5f);
  animator->Play("BoxClosed");
  engine::testing::StepFrames(world, 40, 0.02f);
  EXPECT_NEAR(AngleBetween(lid->transform()->localRotation(), math::Identity()), 0, 0.5f);
}

}  // namespace
