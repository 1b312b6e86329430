/*
 * Tests three small components by stepping time and switching objects on and off. The timed ones
 * are checked shortly before and shortly after the moment they should act, which leaves room for
 * the length of a frame. The switch component is checked by the order in which its subscribed
 * actions run.
 */
#include "app/DisbaleAfterTime.h"
#include "app/EnableDisableScript.h"
#include "app/LoadNextSceneSimple.h"
#include "app/ShellFixture.h"

namespace game::testing {
namespace {

using SmallComponentsTest = ShellFixture;

TEST_F(SmallComponentsTest, DisbaleAfterTimeHidesEachShowingAfterItsFullTime) {
  engine::Object* badge = world->CreateObject("Badge");
  badge->AddComponent<DisbaleAfterTime>()->timeToDisable = 1.0f;
  StepSeconds(0.9);
  EXPECT_TRUE(badge->activeSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(badge->activeSelf());

  // Shown again: a new full second, even after being hidden early.
  badge->SetActive(true);
  StepSeconds(0.5);
  badge->SetActive(false);
  badge->SetActive(true);
  // By now 1.4 seconds have been spent shown since the badge came back. It is still visible
  // because hiding it after 0.5 seconds started the count again.
  StepSeconds(0.9);
  EXPECT_TRUE(badge->activeSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(badge->activeSelf());
}

TEST_F(SmallComponentsTest, DisbaleAfterTimeCountsGameTime) {
  engine::Object* badge = world->CreateObject("Badge");
  badge->AddComponent<DisbaleAfterTime>();
  // Three seconds of steps at time scale 0 must use up none of the waiting time, which here is the
  // component's default.
  world->time().timeScale = 0;
  StepSeconds(3);
  EXPECT_TRUE(badge->activeSelf());
  world->time().timeScale = 1;
  StepSeconds(1.1);
  EXPECT_FALSE(badge->activeSelf());
}

TEST_F(SmallComponentsTest, EnableDisableScriptRunsItsListsOnEachChange) {
  engine::Object* panel = world->CreateObject("Panel");
  // Hidden before the component is added, so the first recorded call comes from the
  // SetActive(true) below.
  panel->SetActive(false);
  auto* script = panel->AddComponent<EnableDisableScript>();
  std::vector<std::string> calls;
  script->onEnableActions.Subscribe([&] { calls.push_back("shown"); });
  script->onEnableActions.Subscribe([&] { calls.push_back("shown 2"); });
  script->onDisableActions.Subscribe([&] { calls.push_back("hidden"); });
  panel->SetActive(true);
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"shown", "shown 2", "hidden", "shown", "shown 2"}));
  // Removing the panel hides it a last time (and the lists must not outlive `calls`).
  world->DestroyImmediate(panel);
  EXPECT_EQ(calls.back(), "hidden");
}

TEST_F(SmallComponentsTest, LoadNextSceneSimpleLoadsTheStoreAfterThreeSeconds) {
  // Each scene is built by its callback when it is loaded, so the component's wait belongs to
  // scene 0 and the object "Shop" exists once scene 1 has been built.
  world->scenes().Register(0, "First", [](engine::World& w) { w.CreateObject("Hand-over")->AddComponent<LoadNextSceneSimple>(); });
  world->scenes().Register(1, "Store", [](engine::World& w) { w.CreateObject("Shop"); });
  world->scenes().LoadScene(0);
  Step();
  // The two waits end at about 2.9 and 3.1 seconds, one on each side of the three-second mark.
  StepSeconds(2.9);
  EXPECT_EQ(world->scenes().activeScene()->index, 0);
  StepSeconds(0.2);
  EXPECT_EQ(world->scenes().activeScene()->index, 1);
  EXPECT_NE(world->Find("Shop"), nullptr);
}

}  // namespace
}  // namespace game::testing
