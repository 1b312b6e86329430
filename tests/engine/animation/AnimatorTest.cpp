/*
 * Steps an Animator through a small World frame by frame and checks which state plays, how it
 * blends and what it reports. The fixture builds a new world with two looping states and a
 * one-shot, and the tests add the events, parameters and transitions they need. Calls such as
 * Play, CrossFade and SetTrigger are made between steps, and the steps then advance the clock,
 * raise events and take transitions. With 64 frames to the second, frame counts turn into exact
 * times, so several checks look at the last frame before a boundary and then at the boundary
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 64.0f;  // a power of two: the times below add up exactly

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    // The log is static and outlives a test, so lines from earlier tests have to go before a test
    // searches or counts them.
    Log::Clear();
    animator = world.CreateObject("Customer")->AddComponent<Animator>();
    // The first state added is the one the animator starts in, so Idle has to stay first. The
    // arguments are the name, the length in seconds and whether it loops.
    animator->AddState("Idle", 2.0f, true);
    animator->AddState("Walk", 1.0f, true);
    animator->AddState("PickProduct", 1.0f, false);
  }
  void TearDown() override { Log::SetEcho(true); }
  void Step(int frames = 1) { engine::testing::StepFrames(world, frames, kDt); }

  World world;
  // Points at the component on the object in the world. The fixture does not delete it.
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndPlaySwitchesAtOnce) {
  EXPECT_EQ(animator->currentState(), "Idle");
  Step(10);
  animator->Play("Walk");
  EXPECT_EQ(animator->currentState(), "Walk");
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_EQ(animator->blendWeight(), 1.0f);
  // The ten frames spent in Idle are not carried over: Play starts the new state at zero.
  EXPECT_EQ(animator->currentStateInfo().time, 0.0f);
  animator->Play(Animator::StringToHash("PickProduct"));
  EXPECT_TRUE(animator->IsInState("PickProduct"));
}

TEST_F(AnimatorTest, CrossFadeBlendsIntoTheTargetOverItsDuration) {
  Step(5);
  animator->CrossFade("Walk", 0.25f);
  // The target counts as the current state from the moment of the call, though its weight is still
  // 0. The state being left is found in previousState until the fade is done.
  EXPECT_EQ(animator->currentState(), "Walk");
  EXPECT_EQ(animator->blendWeight(), 0.0f);
  // 0.25 s at 64 frames a second: fading for 15 frames, done at the 16th.
  float last = 0;
  for (int i = 0; i < 15; ++i) {
    Step();
    ASSERT_TRUE(animator->isInTransition()) << "frame " << i;
    EXPECT_EQ(animator->previousState(), "Idle");
    EXPECT_GT(animator->blendWeight(), last);
    last = animator->blendWeight();
  }
  EXPECT_LT(last, 1.0f);
  Step();
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_EQ(animator->previousState(), "");
  EXPECT_EQ(animator->blendWeight(), 1.0f);
  // The target's clock runs during the fade, so after 16 frames it stands at 16 / 64 = 0.25 s and
  // not at zero.
  EXPECT_EQ(animator->currentStateInfo().time, 0.25f);
}

TEST_F(AnimatorTest, CrossFadeToTheCurrentStateChangesNothing) {
  animator->Play("Walk");
  Step(10);
  const float t = animator->currentStateInfo().time;
  // A restart would set the time back from 10 / 64 s to zero.
  animator->CrossFade("Walk");
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_EQ(animator->currentStateInfo().time, t);
}

struct NormalisedCase {
  const char* state;
  int frames;
  float expected;
};

TEST_F(AnimatorTest, NormalisedTimeCountsLoopsButHoldsAtTheEndOfAOneShot) {
  const NormalisedCase cases[] = {
      {"Walk", 32, 0.5f},         // half way through a 1 s loop
      {"Walk", 160, 2.5f},        // two loops and a half
      {"PickProduct", 32, 0.5f},  // half way through a 1 s one-shot
      {"PickProduct", 160, 1.0f}, // held at its end
  };
  for (const auto& c : cases) {
    // Play restarts a state even when it is already playing, unlike CrossFade, so the second Walk
    // case counts its 160 frames from zero.
    animator->Play(c.state);
    Step(c.frames);
    EXPECT_NEAR(animator->normalizedTime(), c.expected, 1e-4f) << c.state << " after " << c.frames;
  }
  animator->speed = 2;  // the animator's speed scales the clock
  animator->Play("Walk");
  // 32 frames are half a second, doubled by the speed to one full loop. That reads as 1 and does
  // not wrap back to 0.
  Step(32);
  EXPECT_NEAR(animator->normalizedTime(), 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, OneShotReportsItsEndOnceAndRaisesItsEventEachPlay) {
  animator->AddEvent("PickProduct", 0.5f, "PickProduct");
  std::vector<std::string> finished, events;
  animator->onStateFinished().Subscribe([&](const std::string& s) { finished.push_back(s); });
  animator->onAnimationEvent().Subscribe([&](const std::string& e) { events.push_back(e); });
  animator->Play("PickProduct");
  // 31 frames reach 0.484 s, just short of the event at 0.5; the next frame lands on it.
  Step(31);
  EXPECT_TRUE(events.empty());
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"PickProduct"});
  // Long past the end of the one-second state: holding there repeats neither the event nor the end
  // report.
  Step(100);
  EXPECT_EQ(finished, std::vector<std::string>{"PickProduct"});
  EXPECT_EQ(events.size(), 1u);

  animator->Play("PickProduct");  // played again: it starts over
  Step(70);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(finished.size(), 2u);
}

TEST_F(AnimatorTest, EventsOfALoopingStateFireEveryCycle) {
  animator->AddEvent("Walk", 0.0f, "FootStep");
  animator->AddEvent("Walk", 0.5f, "FootStep");
  int steps = 0;
  animator->onAnimationEvent().Subscribe([&](const std::string&) { ++steps; });
  animator->Play("Walk");
  Step(192);  // three cycles: 0, 0.5, 1, 1.5, 2, 2.5, 3
  // Both ends count: the event at 0 fires four times, the last as the fourth cycle begins, and the
  // one at 0.5 three times.
  EXPECT_EQ(steps, 7);
}

TEST_F(AnimatorTest, TriggerMovesTheStateMachineAndIsConsumed) {
  animator->AddTrigger("pick");
  animator->AddTransition({"Idle", "PickProduct", {{"pick", AnimatorConditionMode::If, 0}}, 0.1f});
  // It has no conditions; the last two fields hold it back until the state's normalised time
  // reaches 1.
  animator->AddTransition({"PickProduct", "Idle", {}, 0.1f, true, 1.0f});  // back when done
  Step(3);
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->SetTrigger("pick");
  EXPECT_TRUE(animator->GetBool("pick"));
  Step();
  EXPECT_EQ(animator->currentState(), "PickProduct");
  EXPECT_FALSE(animator->GetBool("pick"));
  // The state is left on the 64th frame after the one that entered it, so 63 more frames must
  // still find it playing.
  Step(63);
  EXPECT_EQ(animator->currentState(), "PickProduct");
  Step();
  EXPECT_EQ(animator->currentState(), "Idle");  // its 1 s is over
  Step(100);
  EXPECT_EQ(animator->currentState(), "Idle");  // the trigger was used up

  animator->SetTrigger("pick");
  // Withdrawn before a frame has run, the trigger starts nothing.
  animator->ResetTrigger("pick");
  Step();
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, BoolAndNumberConditionsPickTheTransition) {
  animator->AddState("Run", 0.6f, true);
  // Parameters and states have separate names: this Walk is a flag, beside the state Walk.
  animator->AddBool("Walk");
  animator->AddBool("isRun");
  animator->AddFloat("speed");
  // An empty source name stands for any state.
  animator->AddTransition({"", "Run", {{"isRun", AnimatorConditionMode::If, 0}}, 0.1f});
  // Both conditions must hold, so the flag alone does not start the walk.
  animator->AddTransition({"Idle", "Walk", {{"Walk", AnimatorConditionMode::If, 0},
                                            {"speed", AnimatorConditionMode::Greater, 0.5f}}, 0.1f});
  animator->AddTransition({"Walk", "Idle", {{"Walk", AnimatorConditionMode::IfNot, 0}}, 0.1f});
  animator->AddTransition({"Run", "Idle", {{"isRun", AnimatorConditionMode::IfNot, 0}}, 0.1f});

  animator->SetBool("Walk", true);
  Step();
  EXPECT_EQ(animator->currentState(), "Idle");  // speed is not above 0.5 yet
  animator->SetFloat("speed", 1.0f);
  Step();
  EXPECT_EQ(animator->currentState(), "Walk");
  animator->SetBool("isRun", true);
  Step();
  EXPECT_EQ(animator->currentState(), "Run");
  // 20 frames are about 0.31 s, well past the 0.1 s fade, so a transition still running afterwards
  // would mean that Run had been entered again.
  Step(20);
  EXPECT_EQ(animator->currentState(), "Run");  // from any state, but never into itself again
  EXPECT_FALSE(animator->isInTransition());
  animator->SetBool("isRun", false);
  // Walk is cleared as well, since with speed still at 1 it would let Idle move on to Walk.
  animator->SetBool("Walk", false);
  Step();
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
  animator->Play("Dance");
  animator->SetBool("Jump", true);
  // Set twice on purpose: a missing name is logged the first time and not again, so a call
  // repeated each frame does not flood the log.
  animator->SetBool("Jump", true);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_FALSE(animator->GetBool("Jump"));
  EXPECT_TRUE(Log::Contains("no state 'Dance'"));
  int jumpLines = 0;
  for (const auto& line : Log::Lines()) jumpLines += line.find("'Jump'") != std::string::npos;
  EXPECT_EQ(jumpLines, 1);
}

TEST_F(AnimatorTest, StandsStillWhileThePausedGameDoesUnlessOnRealTime) {
  animator->Play("Walk");
  world.time().timeScale = 0;
  Step(10);
  EXPECT_EQ(animator->normalizedTime(), 0.0f);
  animator->unscaledTime = true;
  // With unscaledTime set, the frames count although timeScale is still 0: 16 / 64 = 0.25 of the
  // one-second loop.
  Step(16);
  EXPECT_EQ(animator->normalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, CopiesKeepStatesAndParametersButNotWhatIsPlaying) {
  Object* original = world.CreateTemplate("Template");
  auto* a = original->AddComponent<Animator>();
  a->AddState("Idle", 1.0f);
  a->AddState("Sit", 1.0f);
  // The flag starts out true, so the copy can leave Idle in its first frame without a call to
  // SetBool.
  a->AddBool("sit", true);
  a->AddTransition({"Idle", "Sit", {{"sit", AnimatorConditionMode::If, 0}}, 0});
  int heard = 0;
  a->onStateFinished().Subscribe([&](const std::string&) { ++heard; });
  Object* copy = world.Instantiate(original);
  auto* b = copy->GetComponent<Animator>();
  EXPECT_EQ(b->currentState(), "Idle");
  EXPECT_TRUE(b->GetBool("sit"));
  Step();
  EXPECT_EQ(b->currentState(), "Sit");
  // Subscribers stay with the original; code that wants to hear a copy has to subscribe to it.
  EXPECT_EQ(b->onStateFinished().count(), 0);
  // Three animators exist, but the template's is not counted among those the system runs.
  EXPECT_EQ(world.System<AnimationSystem>().count(), 2u);  // the fixture's and the copy's
}

}  // namespace
