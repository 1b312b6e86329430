/*
 * Starts the game in a fresh world and looks at what stands afterwards: the active scene, the
 * layers, the lasting services and the analytics. A second start gets an empty assets folder and
 * has to stop with no scene active. The world and log come from ShellFixture, while the assets
 * folder is a setting outside the world that the test puts back itself.
 */
#include "app/GameBootstrap.h"

#include "app/AnalyticsInitializer.h"
#include "app/AudioManager.h"
#include "app/GA_Manager.h"
#include "app/SceneFlow.h"
#include "app/ShellFixture.h"
#include "engine/core/Layers.h"

namespace game::testing {
namespace {

using GameBootstrapTest = ShellFixture;

TEST_F(GameBootstrapTest, StartsAtTheMenuSceneWithOneOfEachLastingService) {
  ASSERT_TRUE(GameBootstrap::Start(*world)) << LogText();
  // The gameplay scene has to be known already, although the menu is the active one.
  ASSERT_NE(world->scenes().Scene(SceneFlow::kGameplayScene), nullptr);
  ASSERT_NE(world->scenes().activeScene(), nullptr);
  EXPECT_EQ(world->scenes().activeScene()->index, SceneFlow::kMainMenuScene);
  EXPECT_GE(engine::Layers::NameToLayer("FpsPickCam"), 0);
  EXPECT_GE(engine::Layers::NameToLayer("CounterProduct"), 0);
  Step(2);  // the menu scene's own copies remove themselves
  EXPECT_EQ(world->FindObjectsOfType<AudioManager>(true).size(), 1u);
  EXPECT_EQ(world->FindObjectsOfType<GA_Manager>(true).size(), 1u);
  EXPECT_EQ(world->FindObjectsOfType<AnalyticsInitializer>(true).size(), 1u);
  EXPECT_TRUE(Analytics().available());
  EXPECT_FALSE(GameBootstrap::QuitRequested());
}

TEST_F(GameBootstrapTest, UnusableAssetsStopTheStart) {
  std::filesystem::create_directories(temp / "empty-assets");
  engine::AppPaths::SetAssetsFolder(temp / "empty-assets");
  const bool started = GameBootstrap::Start(*world);
  // Put back right after the start, because the setting outlives this world and would reach later
  // tests.
  engine::AppPaths::SetAssetsFolder({});
  EXPECT_FALSE(started);
  EXPECT_TRUE(engine::Log::Contains("cannot be used")) << LogText();
  EXPECT_EQ(world->scenes().activeScene(), nullptr);
}

}  // namespace
}  // namespace game::testing
