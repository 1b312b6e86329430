#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavScene.h"

using namespace engine;

namespace {

class NavMeshAgentTest : public NavScene {};

// Largest |x| among a path's corners: how far it swings out to the side.
float Swing(const NavMeshPath& path) {
  float m = 0;
  for (const Vector3& c : path.corners) m = std::max(m, std::abs(c.x));
  return m;
}

TEST_F(NavMeshAgentTest, WalksAroundAWallToItsStoppingDistanceWithRemainingDistanceFalling) {
  Floor(0, 0, 20, 20);
  Block(0, 0, 8, 0.4f);  // a wall across the straight line
  NavMeshAgent* agent = Agent(0, -3);
  agent->stoppingDistance = 0.5f;
  const Vector3 goal(0, 0, 3);
  ASSERT_TRUE(agent->SetDestination(goal));
  EXPECT_FALSE(agent->pathPending());
  EXPECT_GT(Swing(agent->path()), 4.0f);  // around an end of the wall
  // Set in the same frame as the destination: already the length of the way round.
  float last = agent->remainingDistance();
  EXPECT_GT(last, 9.0f);

  int frames = 0;
  for (; frames < 900 && agent->remainingDistance() > agent->stoppingDistance; ++frames) {
    Step();
    const float now = agent->remainingDistance();
    ASSERT_LE(now, last + 1e-3f) << "frame " << frames;
    last = now;
    ASSERT_FALSE(Inside(agent->transform()->position(), 0, 0, 8, 0.4f)) << "frame " << frames;
  }
  ASSERT_LT(frames, 900);
  Step(60);  // it brakes to rest at the stopping distance
  EXPECT_LT(glm::length(agent->velocity()), 0.05f);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 1e-3f);
  EXPECT_NEAR(glm::length(agent->transform()->position() - goal), agent->stoppingDistance, 0.2f);
}

TEST_F(NavMeshAgentTest, WithoutStoppingDistanceArrivesExactlyAndFacesItsWay) {
  Floor(0, 0, 20, 20);
  NavMeshAgent* agent = Agent(0, 0);
  agent->angularSpeed = 360;
  ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
  Step(20);
  // Heading along +x: its forward has turned that way.
  EXPECT_GT(agent->transform()->forward().x, 0.95f);
  ASSERT_TRUE(RunUntil(600, [&] { return agent->remainingDistance() == 0; }));
  EXPECT_NEAR(agent->transform()->position().x, 5, 0.02f);
  EXPECT_NEAR(agent->transform()->position().z, 0, 0.02f);
}

TEST_F(NavMeshAgentTest, ObstaclePlacedInItsWayIsWalkedAround) {
  Floor(0, 0, 20, 20);
  NavMeshAgent* agent = Agent(0, -5);
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  EXPECT_LT(Swing(agent->path()), 0.1f);  // straight ahead
  Step(15);
  Block(0, 0, 6, 0.4f);
  nav().Sync();  // as the next frame or query does
  EXPECT_FALSE(agent->pathPending());
  EXPECT_GT(Swing(agent->path()), 3.0f);  // re-planned around the new wall at once
  ASSERT_TRUE(RunUntil(900, [&] {
    EXPECT_FALSE(Inside(agent->transform()->position(), 0, 0, 6, 0.4f));
    return agent->remainingDistance() == 0;
  }));
  EXPECT_NEAR(agent->transform()->position().z, 5, 0.05f);
}

TEST_F(NavMeshAgentTest, TwoAgentsCrossingKeepApart) {
  Floor(0, 0, 20, 20);
  NavMeshAgent* a = Agent(-4, 0);
  NavMeshAgent* b = Agent(4, 0.05f);
  ASSERT_TRUE(a->SetDestination({4, 0, 0}));
  ASSERT_TRUE(b->SetDestination({-4, 0, 0}));
  float closest = 1e9f;
  ASSERT_TRUE(RunUntil(900, [&] {
    closest = std::min(closest, glm::length(a->transform()->position() - b->transform()->position()));
    return a->remainingDistance() == 0 && b->remainingDistance() == 0;
  }));
  EXPECT_GE(closest, 0.95f * (a->radius + b->radius));
}

TEST_F(NavMeshAgentTest, WarpMovesToTheMeshAndDropsThePath) {
  Floor(0, 0, 20, 20);
  NavMeshAgent* agent = Agent(0, 0);
  ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
  Step(5);
  ASSERT_TRUE(agent->Warp({-6, 0.4f, 2}));
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->remainingDistance(), 0);
  const Vector3 at = agent->transform()->position();
  EXPECT_NEAR(at.x, -6, 1e-3f);
  EXPECT_NEAR(at.y, 0, 0.1f);  // set down on the floor
  EXPECT_NEAR(at.z, 2, 1e-3f);
  Step(30);
  EXPECT_EQ(agent->transform()->position(), at);  // no path: it stays

  EXPECT_FALSE(agent->Warp({60, 0, 60}));  // far from any mesh: nothing changes
  EXPECT_EQ(agent->transform()->position(), at);
}

TEST_F(NavMeshAgentTest, StoppedAgentHaltsKeepingItsPathAndGoesOnWhenReleased) {
  Floor(0, 0, 20, 20);
  NavMeshAgent* agent = Agent(-6, 0);
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Step(30);
  agent->SetStopped(true);
  Step(60);  // brakes
  const Vector3 held = agent->transform()->position();
  Step(30);
  EXPECT_EQ(agent->transform()->position(), held);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_GT(agent->remainingDistance(), 1.0f);
  agent->SetStopped(false);
  EXPECT_TRUE(RunUntil(600, [&] { return agent->remainingDistance() == 0; }));
}

TEST_F(NavMeshAgentTest, StandsStillWhileTheGameIsPaused) {
  Floor(0, 0, 20, 20);
  NavMeshAgent* agent = Agent(0, 0);
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Step(10);
  world.time().timeScale = 0;
  const Vector3 held = agent->transform()->position();
  const float remaining = agent->remainingDistance();
  Step(30);
  EXPECT_EQ(agent->transform()->position(), held);
  EXPECT_EQ(agent->remainingDistance(), remaining);
  world.time().timeScale = 1;
  Step(10);
  EXPECT_GT(agent->transform()->position().x, held.x);
}

TEST_F(NavMeshAgentTest, MovedByTheGameItWalksOnFromThereToItsDestination) {
  Floor(0, 0, 20, 20);
  NavMeshAgent* agent = Agent(0, 0);
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Step(10);
  agent->transform()->SetPosition({0, 0, 6});
  Step();
  EXPECT_GT(agent->transform()->position().z, 5.5f);
  EXPECT_TRUE(agent->hasPath());
  ASSERT_TRUE(RunUntil(600, [&] { return agent->remainingDistance() == 0; }));
  EXPECT_NEAR(agent->transform()->position().x, 6, 0.05f);
}

TEST_F(NavMeshAgentTest, DisabledAgentLeavesTheCrowdAndStartsAgainWhereItWasPut) {
  Floor(0, 0, 20, 20);
  NavMeshAgent* agent = Agent(0, 0);
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  Step(5);
  agent->SetEnabled(false);
  EXPECT_EQ(nav().agentCount(), 0);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_FALSE(agent->SetDestination({6, 0, 0}));
  agent->transform()->SetPosition({-5, 0, -5});  // the game walks it by hand meanwhile
  Step(5);
  EXPECT_EQ(agent->transform()->position(), Vector3(-5, 0, -5));

  agent->SetEnabled(true);
  ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
  EXPECT_NEAR(agent->remainingDistance(), 10, 0.05f);
  ASSERT_TRUE(RunUntil(600, [&] { return agent->remainingDistance() == 0; }));
  EXPECT_NEAR(agent->transform()->position().x, -5, 0.05f);
}

TEST_F(NavMeshAgentTest, UnreachableDestinationGivesAPartialPathToTheNearestPoint) {
  Floor(0, 0, 20, 20);
  // A closed pen around (5, 5).
  Block(5, 3, 4.4f, 0.4f);
  Block(5, 7, 4.4f, 0.4f);
  Object* west = Block(3, 5, 0.4f, 4.4f);
  Block(7, 5, 0.4f, 4.4f);
  NavMeshAgent* agent = Agent(-5, 5);
  ASSERT_TRUE(agent->SetDestination({4, 0, 5}));  // nearer the pen's west wall
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  ASSERT_TRUE(RunUntil(900, [&] { return agent->remainingDistance() == 0; }));
  // Outside the pen, against its west wall.
  const Vector3 at = agent->transform()->position();
  EXPECT_LT(at.x, 3);
  EXPECT_GT(at.x, 2);

  world.Destroy(west);  // opened up: it walks on in
  ASSERT_TRUE(RunUntil(900, [&] { return agent->pathStatus() == NavMeshPathStatus::PathComplete &&
                                         agent->remainingDistance() == 0; }));
  EXPECT_NEAR(agent->transform()->position().x, 4, 0.05f);

  EXPECT_FALSE(agent->SetDestination({60, 0, 60}));  // off the mesh
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshAgentTest, CrowdGrowsPastItsFirstSize) {
  Floor(0, 0, 30, 30);
  NavMeshSettings s = nav().settings();
  s.initialAgentCapacity = 4;
  nav().SetSettings(s);
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 10; ++i) agents.push_back(Agent(-10.0f + 2.0f * static_cast<float>(i), -5));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(agents[i]->SetDestination({-10.0f + 2.0f * static_cast<float>(i), 0, 5}));
  EXPECT_TRUE(RunUntil(600, [&] {
    return std::all_of(agents.begin(), agents.end(), [](auto* a) { return a->remainingDistance() == 0; });
  }));
  for (auto* a : agents) EXPECT_NEAR(a->transform()->position().z, 5, 0.05f);
}

struct QueueCase {
  const char* name;
  float radius;
  Vector3 firstStart, startStep;  // where each comes from
};

void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }

class NavQueueTest : public NavScene, public ::testing::WithParamInterface<QueueCase> {};

// Six agents walk to places 0.7 apart along a line, as customers queue at the counter:
// they stand within each other's avoidance reach, at a radius of 0.35 shoulder to shoulder.
TEST_P(NavQueueTest, ComesToRestWithinFiveSeconds) {
  constexpr int kPlaces = 6;
  constexpr float kSpacing = 0.7f;
  Floor(0, 0, 20, 20);
  std::vector<NavMeshAgent*> queue;
  for (int i = 0; i < kPlaces; ++i) {
    const Vector3 start = GetParam().firstStart + GetParam().startStep * static_cast<float>(i);
    NavMeshAgent* a = Agent(start.x, start.z);
    a->radius = GetParam().radius;
    a->speed = 1.7f;
    a->stoppingDistance = 0.05f;
    ASSERT_TRUE(a->SetDestination({0, 0, kSpacing * static_cast<float>(i)}));
    queue.push_back(a);
  }
  const auto atRest = [&] {
    return std::all_of(queue.begin(), queue.end(), [](NavMeshAgent* a) {
      return a->remainingDistance() <= a->stoppingDistance + 1e-3f && glm::length(a->velocity()) < 0.01f;
    });
  };
  ASSERT_TRUE(RunUntil(5 * 60, atRest));
  Step(2 * 60);  // and stays so
  EXPECT_TRUE(atRest());
  for (int i = 0; i < kPlaces; ++i) {
    NavMeshAgent* a = queue[static_cast<size_t>(i)];
    EXPECT_TRUE(a->isStanding()) << "place " << i;
    const Vector3 place(0, 0, kSpacing * static_cast<float>(i));
    EXPECT_LE(glm::length(a->transform()->position() - place), a->stoppingDistance + 0.02f) << "place " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Approaches, NavQueueTest,
    ::testing::Values(QueueCase{"RowBesideTheLine", 0.3f, {-3, 0, 5}, {1.2f, 0, 0}},
                      QueueCase{"SingleFile", 0.3f, {0, 0, 5}, {0, 0, 1}},
                      QueueCase{"SingleFileTouching", 0.35f, {0, 0, 5}, {0, 0, 1}}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

// A walker whose way crosses a standing agent goes round it and leaves it where it stands;
// the standing one walks again when sent on.
TEST_F(NavMeshAgentTest, StandingAgentIsWalkedRoundAndWalksAgainWhenSentOn) {
  Floor(0, 0, 20, 20);
  NavMeshAgent* stander = Agent(0, 0);
  ASSERT_TRUE(RunUntil(5, [&] { return stander->isStanding(); }));  // no path: standing
  NavMeshAgent* walker = Agent(-4, 0.02f);
  ASSERT_TRUE(walker->SetDestination({4, 0, 0}));
  float closest = 1e9f;
  ASSERT_TRUE(RunUntil(600, [&] {
    closest = std::min(closest, glm::length(walker->transform()->position() - stander->transform()->position()));
    return walker->remainingDistance() == 0;
  }));
  EXPECT_GE(closest, 0.95f * (walker->radius + stander->radius));
  const Vector3 stood = stander->transform()->position();
  EXPECT_LT(std::hypot(stood.x, stood.z), 1e-4f);

  ASSERT_TRUE(stander->SetDestination({0, 0, 3}));
  Step();
  EXPECT_FALSE(stander->isStanding());
  ASSERT_TRUE(RunUntil(600, [&] { return stander->remainingDistance() == 0; }));
  EXPECT_NEAR(stander->transform()->position().z, 3, 0.02f);
}

}  // namespace

// Two throngs of twelve meet head on in a doorway of 1.4 m walkable width: hemmed in, they
// push through one another without steering, parted only where they touch. All get across,
// and nobody walks through anybody.
TEST_F(NavMeshAgentTest, ThrongsMeetingInADoorwayGetThroughWithoutWalkingThroughEachOther) {
  Floor(0, 0, 20, 20);
  Block(-5.5f, 0, 9, 0.4f);  // a wall with a 2 m opening at x = 0
  Block(5.5f, 0, 9, 0.4f);
  std::vector<NavMeshAgent*> agents;
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 12; ++i) {
      const float x = -1.5f + static_cast<float>(i % 4);
      const float z = static_cast<float>(side) * (3.0f + static_cast<float>(i / 4) * 0.8f);
      NavMeshAgent* a = Agent(x, z);
      a->speed = 1.7f;
      a->stoppingDistance = 0.2f;
      // places on the far side with room to pass between those already standing
      const float toX = -3.0f + 2.0f * static_cast<float>(i % 4);
      const float toZ = -static_cast<float>(side) * (5.0f + 1.5f * static_cast<float>(i / 4));
      ASSERT_TRUE(a->SetDestination({toX, 0, toZ}));
      agents.push_back(a);
    }
  float deepest = 0;  // the largest overlap of two agents, as a share of the sum of radii
  const auto across = [&] {
    for (size_t i = 0; i < agents.size(); ++i)
      for (size_t j = i + 1; j < agents.size(); ++j) {
        Vector3 d = agents[i]->transform()->position() - agents[j]->transform()->position();
        d.y = 0;
        const float sum = agents[i]->radius + agents[j]->radius;
        deepest = std::max(deepest, (sum - glm::length(d)) / sum);
      }
    return std::all_of(agents.begin(), agents.end(),
                       [](NavMeshAgent* a) { return a->remainingDistance() <= a->stoppingDistance; });
  };
  EXPECT_TRUE(RunUntil(25 * 60, across));
  EXPECT_LT(deepest, 0.25f);
}
