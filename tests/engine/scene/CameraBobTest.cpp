#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/scene/CameraBob.h"

using namespace engine;

namespace {

// A head with its animator, and the camera below it that bobs.
class CameraBobTest : public ::testing::Test {
 protected:
  CameraBobTest() {
    head = world.CreateObject("Head");
    head->transform()->SetLocalPosition({0, 1.6f, 0});
    animator = head->AddComponent<Animator>();
    animator->AddState("Idle", 3.0f);
    animator->AddState("Move", 1.0f);
    eye = world.CreateObject("Eye", head);
    bob = eye->AddComponent<CameraBob>();
    bob->SetShape("Move", {0.03f, 0.02f});
  }
  // Runs frames and returns the eye's largest distance from its rest.
  float Run(int frames) {
    float most = 0;
    for (int i = 0; i < frames; ++i) {
      world.Step(1.0f / 60);
      most = std::max(most, glm::length(eye->transform()->localPosition()));
    }
    return most;
  }
  World world;
  Object* head = nullptr;
  Object* eye = nullptr;
  Animator* animator = nullptr;
  CameraBob* bob = nullptr;
};

TEST(CameraBobShape, SwaysOnceAndDipsTwiceALoop) {
  const CameraBob::Shape s{0.03f, 0.02f};
  EXPECT_NEAR(CameraBob::Evaluate(s, 0.25f).x, 0.02f, 1e-6f);
  EXPECT_NEAR(CameraBob::Evaluate(s, 0.75f).x, -0.02f, 1e-6f);
  EXPECT_NEAR(CameraBob::Evaluate(s, 0.125f).y, 0.03f, 1e-6f);
  EXPECT_NEAR(CameraBob::Evaluate(s, 0.625f).y, 0.03f, 1e-6f);
  // Whole loops are ignored.
  EXPECT_NEAR(CameraBob::Evaluate(s, 3.25f).x, 0.02f, 1e-5f);
}

TEST_F(CameraBobTest, BobsWhileTheHeadAnimatorMovesAndSettlesBackAtRest) {
  EXPECT_LT(Run(60), 1e-5f) << "a state without a shape holds still";
  animator->Play("Move");
  const float most = Run(120);
  EXPECT_GT(most, 0.02f);
  EXPECT_LT(most, 0.037f);
  // The head turning and moving does not move the rest.
  head->transform()->SetLocalPosition({0, 0.9f, 0});
  head->transform()->Rotate({-20, 35, 0});
  animator->Play("Idle");
  Run(90);
  EXPECT_LT(glm::length(eye->transform()->localPosition()), 1e-3f);
  bob->SetEnabled(false);
  EXPECT_EQ(eye->transform()->localPosition(), Vector3(0));
}

}  // namespace
