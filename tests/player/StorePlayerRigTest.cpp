#include <gtest/gtest.h>

#include "content/GameLayers.h"
#include "content/store/StoreNames.h"
#include "content/store/StoreWorld.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "player/FpsControllerManager.h"
#include "player/PlayerController.h"
#include "player/PlayerReport.h"
#include "player/PlayerServices.h"
#include "support/Stepping.h"

namespace game::test {
namespace {

// The player's rig in the real store: it stands on the shop floor, is freed after its
// start-up, walks, and reports itself.
TEST(StorePlayerRigTest, ThePlayerStandsWalksAndReportsInTheStore) {
  RegisterGameLayers();
  engine::World world;
  BuildStoreWorld(world);
  engine::Object* player = world.Find(store_names::kPlayer);
  ASSERT_TRUE(player);
  auto* pc = player->GetComponent<PlayerController>();
  ASSERT_TRUE(pc);
  engine::testing::StepFrames(world, 30);
  EXPECT_FALSE(pc->locked) << "freed 0.1 s after the start";
  EXPECT_TRUE(pc->characterController->isGrounded());

  const engine::Vector3 start = player->transform()->position();
  auto& input = world.System<engine::Input>();
  input.SetVirtualAxis("Vertical", 1);
  engine::testing::StepFrames(world, 30);
  input.SetVirtualAxis("Vertical", 0);
  world.Step(1.0f / 60);
  EXPECT_GT(glm::distance(player->transform()->position(), start), 0.5f);

  const nlohmann::ordered_json report = PlayerReport(world);
  ASSERT_TRUE(report["position"].is_array());
  EXPECT_NEAR(report["position"][0].get<float>(), player->transform()->position().x, 1e-4f);
  EXPECT_TRUE(report["view"].is_array());
  EXPECT_TRUE(report["carrying"].is_null());
  EXPECT_TRUE(report.contains("aim"));
  PlayerServices::Clear();
}

}  // namespace
}  // namespace game::test
