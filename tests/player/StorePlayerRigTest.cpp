/*
 * Builds the whole store scene and drives its own player through virtual axes and buttons, to
 * check the rig as the game assembles it. Both tests register the layers, build the store, and
 * step 30 frames before giving input, because the controller starts locked. They then read the
 * outcome from the player's position and report, or from the sounds recorded by the silent audio
 * backend. PlayerServices is shared beyond a single world, so each test clears it at the end.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"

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
  // A virtual axis keeps its value until it is set again, so this one call walks the player
  // through all the following frames.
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
  // Only the key is required, since its value depends on what the player happens to face after the
  // walk.
  EXPECT_TRUE(report.contains("aim"));
  PlayerServices::Clear();
}

// Walking plays a footstep every stride at the volume of the speed (speed / 6), running
// more often and louder; standing still plays none, and the first clip stays out.
TEST(StorePlayerRigTest, WalkingAndRunningPlayFootsteps) {
  RegisterGameLayers();
  engine::World world;
  BuildStoreWorld(world);
  auto* pc = world.Find(store_names::kPlayer)->GetComponent<PlayerController>();
  // Relies on the world running with the silent backend, whose records stand in for sound that can
  // be heard.
  auto& audio = *world.System<engine::AudioSystem>().silentBackend();
  auto& input = world.System<engine::Input>();
  engine::testing::StepFrames(world, 30);
  struct Case {
    const char* what;
    bool run;
    float speed;
  };
  // The speeds are read from the controller, so the expected counts and volumes follow its
  // settings.
  for (const Case& c : {Case{"walking", false, pc->walkSpeed}, Case{"running", true, pc->runSpeed}}) {
    SCOPED_TRACE(c.what);
    // Both passes start from the same spot, keeping the current height, so the second doesn't
    // begin where the first one ended.
    pc->transform()->SetPosition({0.5f, pc->transform()->position().y, -3.6f});
    engine::testing::StepFrames(world, 10);
    // Clearing after the ten settling frames keeps sounds caused by the move out of the count.
    audio.ClearRecords();
    if (c.run) input.PressVirtualButton("Run");
    input.SetVirtualAxis("Vertical", 1);
    engine::testing::StepSeconds(world, 1.5);
    input.SetVirtualAxis("Vertical", 0);
    if (c.run) input.ReleaseVirtualButton("Run");
    std::vector<engine::AudioRecord> steps;
    for (const engine::AudioRecord& r : audio.Records(engine::AudioRecord::Kind::Play))
      if (r.clip.starts_with("footstep_")) steps.push_back(r);
    // 1.5 s at this speed, the first step half a stride in.
    const int expected = static_cast<int>((1.5f * c.speed - pc->footStepStride / 2) / pc->footStepStride) + 1;
    // For example, 3 m/s with a 2 m stride covers 4.5 m: (4.5 - 1) / 2 is 1.75, cut to 1, plus 1
    // gives two steps, at 1 m and 3 m. The tolerance allows for a step close to either end.
    EXPECT_NEAR(static_cast<int>(steps.size()), expected, 1);
    for (const engine::AudioRecord& r : steps) {
      EXPECT_NE(r.clip, "footstep_0");
      EXPECT_NEAR(r.gain, c.speed / 6, 0.05f);
    }
    audio.ClearRecords();
    engine::testing::StepSeconds(world, 1.0);
    // Unlike the walking check, this one doesn't filter by name: a clip of any kind would fail it.
    EXPECT_TRUE(audio.Records(engine::AudioRecord::Kind::Play).empty()) << "standing still";
  }
  PlayerServices::Clear();
}

}  // namespace
}  // namespace game::test
