#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/NavScene.h"

using namespace engine;

namespace {

class NavMeshWorldTest : public NavScene {
 protected:
  bool OnMesh(float x, float z) {
    NavMeshHit hit;
    return NavMesh::SamplePosition({x, 0, z}, hit, 0.1f);
  }
};

TEST_F(NavMeshWorldTest, FirstFrameWithSourcesBuildsTheMesh) {
  EXPECT_FALSE(OnMesh(0, 0));
  Floor(0, 0, 10, 10);
  Block(2, 2, 1, 1);
  Step();
  ASSERT_TRUE(nav().hasNavMesh());
  EXPECT_TRUE(OnMesh(0, 0));
  EXPECT_FALSE(OnMesh(2, 2));       // under the block
  EXPECT_FALSE(OnMesh(2.7f, 2));    // within an agent radius of it
  EXPECT_TRUE(OnMesh(2.9f, 2));     // just clear of it
  EXPECT_FALSE(OnMesh(4.8f, 0));    // within an agent radius of the floor's edge
}

TEST_F(NavMeshWorldTest, LowHangingObstacleBlocksButOneAboveHeadHeightDoesNot) {
  Floor(0, 0, 10, 10);
  Object* shelf = Block(-2, 0, 1, 1);
  shelf->transform()->SetPosition({-2, 1.2f, 0});  // from 0.7 up: below an agent's head
  Object* sign = Block(2, 0, 1, 1);
  sign->transform()->SetPosition({2, 2.5f, 0});  // from 2.0 up: above it
  Object* rug = Block(0, 3, 1, 1);
  rug->transform()->SetPosition({0, -0.6f, 3});  // under the floor
  Step();
  EXPECT_FALSE(OnMesh(-2, 0));
  EXPECT_TRUE(OnMesh(2, 0));
  EXPECT_TRUE(OnMesh(0, 3));
}

TEST_F(NavMeshWorldTest, MovedObstacleRebuildsOnlyItsTilesOnceItHasSettled) {
  Floor(7, 6, 14, 12);
  Object* piece = Block(3, 3, 1, 1);
  Step();
  const int tiles = nav().tileCount();
  const int built = nav().totalBuiltTiles();
  ASSERT_GT(tiles, 8);

  // Carried across the room: no rebuild while it moves.
  for (int i = 0; i < 30; ++i) {
    piece->transform()->SetPosition({3.0f + 0.2f * static_cast<float>(i), 0.5f, 3});
    Step();
  }
  EXPECT_EQ(nav().totalBuiltTiles(), built);
  EXPECT_FALSE(OnMesh(3, 3));  // still cut at its old place

  // Put down at (8.8, 3): rebuilt once it has stood still long enough.
  int still = 0;
  ASSERT_TRUE(RunUntil(60, [&] { return ++still, nav().totalBuiltTiles() > built; }));
  EXPECT_GE(static_cast<float>(still) * kDt, nav().settings().settleSeconds - kDt);
  EXPECT_LT(nav().lastRebuiltTiles(), tiles / 2);
  EXPECT_TRUE(OnMesh(3, 3));
  EXPECT_FALSE(OnMesh(8.8f, 3));
  const int after = nav().totalBuiltTiles();
  Step(30);
  EXPECT_EQ(nav().totalBuiltTiles(), after);  // nothing more to do
}

TEST_F(NavMeshWorldTest, LargeChangeIsSpreadOverFramesUnlessForced) {
  Floor(7, 6, 14, 12);
  Step();
  const int budget = nav().settings().maxTilesPerFrame;
  Object* wall = Block(7, 6, 14, 0.2f);  // right across the room
  Step();
  EXPECT_EQ(nav().lastRebuiltTiles(), budget);
  EXPECT_GT(nav().pendingTiles(), 0);
  int frames = 1;
  ASSERT_TRUE(RunUntil(20, [&] {
    ++frames;
    EXPECT_LE(nav().lastRebuiltTiles(), budget);
    return nav().pendingTiles() == 0;
  }));
  EXPECT_GT(frames, 1);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({7, 0, 2}, {7, 0, 10}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);

  // Forced: the move is taken at once, unsettled, and rebuilt in one go.
  wall->transform()->SetPosition({7, 0.5f, 9});
  nav().Sync(true);
  EXPECT_GT(nav().lastRebuiltTiles(), budget);
  EXPECT_EQ(nav().pendingTiles(), 0);
  ASSERT_TRUE(NavMesh::CalculatePath({7, 0, 2}, {7, 0, 7}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(NavMeshWorldTest, RemovedObstacleAndUnloadedSceneFreeTheGround) {
  Floor(0, 0, 10, 10);
  Object* block = Block(0, 0, 2, 2);
  Step();
  EXPECT_FALSE(OnMesh(0, 0));
  world.Destroy(block);
  Step();
  EXPECT_TRUE(OnMesh(0, 0));

  world.UnloadSceneObjects();
  EXPECT_FALSE(OnMesh(0, 0));
  EXPECT_FALSE(nav().hasNavMesh());
}

TEST_F(NavMeshWorldTest, RotatedObstacleCutsItsTurnedFootprint) {
  Floor(0, 0, 10, 10);
  Object* bar = Block(0, 0, 6, 0.4f);
  bar->transform()->SetEulerAngles({0, 90, 0});  // now runs along z
  Step();
  EXPECT_FALSE(OnMesh(0, 2.5f));
  EXPECT_TRUE(OnMesh(2.5f, 0));
}

TEST_F(NavMeshWorldTest, CalculatePathGoesAroundAndReportsPartialAndInvalidPaths) {
  Floor(0, 0, 20, 20);
  Block(0, 0, 8, 0.4f);
  // A closed pen around (6, 6).
  Block(6, 4, 4.4f, 0.4f);
  Block(6, 8, 4.4f, 0.4f);
  Block(4, 6, 0.4f, 4.4f);
  Block(8, 6, 0.4f, 4.4f);

  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -3}, {0, 0, 3}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_GT(path.Length(), 9.0f);
  EXPECT_NEAR(path.corners.front().z, -3, 1e-3f);
  EXPECT_NEAR(path.corners.back().z, 3, 1e-3f);

  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -3}, {6, 0, 6}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);

  EXPECT_FALSE(NavMesh::CalculatePath({50, 0, 50}, {0, 0, 3}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshWorldTest, SamplePositionFindsTheNearestPointWithinReach) {
  Floor(0, 0, 10, 10);
  Block(0, 0, 2, 2);
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({0.5f, 0, 0}, hit, 2.0f));  // inside the block
  EXPECT_NEAR(hit.position.x, 1.3f, 0.1f);                          // its edge plus the radius
  EXPECT_NEAR(hit.distance, 0.8f, 0.1f);
  EXPECT_FALSE(NavMesh::SamplePosition({0.5f, 0, 0}, hit, 0.5f));  // not within reach
  EXPECT_FALSE(hit.hit);
}

}  // namespace
