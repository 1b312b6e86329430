// Navigation costs in a store-sized scene: the per-frame crowd update, a full build of the
// navigation mesh, and the rebuild after one piece of furniture was moved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A shop floor of 14 x 12 with walls and a door onto a sidewalk, a counter and 40 pieces
// of furniture: four islands of ten racks with aisles between them. With more shops, each
// stands kShopPitch further along the street, on a sidewalk of its own.
constexpr float kShopPitch = 20.0f;

struct StoreScene {
  World world;
  std::vector<Object*> furniture;

  explicit StoreScene(int shops = 1) {
    for (int shop = 0; shop < shops; ++shop) Shop(kShopPitch * static_cast<float>(shop));
    world.Step(kFrame);  // builds the mesh
  }
  void Shop(float x) {
    Walkable({x + 7, -0.05f, 6}, {14, 0.1f, 12});     // shop floor
    Walkable({x + 7, -0.05f, -1.5f}, {18, 0.1f, 3});  // sidewalk
    Obstacle({x + 7, 1.5f, 12}, {14, 3, 0.2f});       // back wall
    Obstacle({x + 0, 1.5f, 6}, {0.2f, 3, 12});
    Obstacle({x + 14, 1.5f, 6}, {0.2f, 3, 12});
    Obstacle({x + 3, 1.5f, 0}, {6, 3, 0.2f});         // front wall left of the door
    Obstacle({x + 11, 1.5f, 0}, {6, 3, 0.2f});        // and right of it
    Obstacle({x + 11, 0.5f, 1.5f}, {2.5f, 1, 0.8f});  // counter
    for (int row = 0; row < 4; ++row)
      for (int i = 0; i < 10; ++i)
        furniture.push_back(Obstacle({x + 2.5f + static_cast<float>(i), 0.6f, 3.5f + 2.4f * static_cast<float>(row)},
                                     {1.0f, 1.2f, 0.6f}));
  }
  NavMeshWorld& nav() { return world.System<NavMeshWorld>(); }

  void Walkable(const Vector3& at, const Vector3& size) {
    Object* o = world.CreateObject("Floor");
    o->transform()->SetPosition(at);
    o->AddComponent<NavWalkable>()->size = size;
  }
  Object* Obstacle(const Vector3& at, const Vector3& size) {
    Object* o = world.CreateObject("Piece");
    o->transform()->SetPosition(at);
    o->AddComponent<NavObstacle>()->size = size;
    return o;
  }
};

// Deterministic points spread over the walkable area.
class Points {
 public:
  // A point in the first shop, or in the given one.
  Vector3 Next(int shop = 0) {
    for (;;) {
      const Vector3 p(kShopPitch * static_cast<float>(shop) + Uniform() * 14.0f, 0, Uniform() * 15.0f - 3.0f);
      NavMeshHit hit;
      if (NavMesh::SamplePosition(p, hit, 0.3f)) return hit.position;
    }
  }

 private:
  float Uniform() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }
  uint32_t state_ = 12345;
};

// Customers walk from rack to rack; with a dwell they stand that many frames at each rack
// before they pick the next, as shoppers do (about a third of them stand at any time).
void RunCrowd(benchmark::State& state, int agentCount, int dwell, int shops) {
  StoreScene scene(shops);
  Points points;
  std::vector<NavMeshAgent*> agents;
  std::vector<int> standing;  // frames each has stood at its rack
  for (int i = 0; i < agentCount; ++i) {
    const int shop = i % shops;
    Object* o = scene.world.CreateObject("Customer");
    o->transform()->SetPosition(points.Next(shop));
    auto* agent = o->AddComponent<NavMeshAgent>();
    agent->speed = 1.7f;
    agent->stoppingDistance = 0.2f;
    agent->SetDestination(points.Next(shop));
    agents.push_back(agent);
    standing.push_back(0);
  }
  int64_t replans = 0;
  const auto shop = [&] {
    for (size_t i = 0; i < agents.size(); ++i) {
      NavMeshAgent* a = agents[i];
      if (a->remainingDistance() > a->stoppingDistance) continue;
      if (standing[i]++ < dwell) continue;
      standing[i] = 0;
      a->SetDestination(points.Next(static_cast<int>(i) % shops));
      ++replans;
    }
  };
  for (int i = 0; i < 600; ++i) {  // past the first avoidance jams, into a steady mix
    scene.world.Step(kFrame);
    shop();
  }
  replans = 0;
  int64_t stood = 0;
  for (auto _ : state) {
    scene.world.Step(kFrame);
    shop();
    for (const NavMeshAgent* a : agents) stood += a->isStanding() ? 1 : 0;
  }
  state.counters["agents"] = static_cast<double>(agentCount);
  state.counters["replans/frame"] = benchmark::Counter(static_cast<double>(replans), benchmark::Counter::kAvgIterations);
  // The share of agents standing their ground: the rest walk (or are held up in a throng).
  state.counters["standing"] = benchmark::Counter(
      static_cast<double>(stood) / static_cast<double>(agents.size()), benchmark::Counter::kAvgIterations);
}

void BM_NavigationUpdate(benchmark::State& state) {
  RunCrowd(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
}
BENCHMARK(BM_NavigationUpdate)
    ->ArgNames({"agents", "dwell"})
    ->Args({30, 0})
    ->Args({300, 0})
    ->Args({30, 180})
    ->Args({300, 180})
    ->Unit(benchmark::kMicrosecond);

// The same crowd spread over a street of shops, 30 customers to a shop as in the smaller
// case above: the cost as the number grows at the same crowding.
void BM_NavigationUpdateSpread(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  RunCrowd(state, count, static_cast<int>(state.range(1)), std::max(1, count / 30));
}
BENCHMARK(BM_NavigationUpdateSpread)
    ->ArgNames({"agents", "dwell"})
    ->Args({90, 0})
    ->Args({300, 0})
    ->Args({300, 180})
    ->Unit(benchmark::kMicrosecond);

void BM_NavMeshFullBuild(benchmark::State& state) {
  StoreScene scene;
  NavMeshWorld& nav = scene.nav();
  for (auto _ : state) {
    nav.SetSettings(nav.settings());  // drops the mesh
    nav.Sync();
    benchmark::DoNotOptimize(nav.tileCount());
  }
  state.counters["tiles"] = nav.tileCount();
}
BENCHMARK(BM_NavMeshFullBuild)->Unit(benchmark::kMillisecond);

void BM_NavMeshRebuildAfterMove(benchmark::State& state) {
  StoreScene scene;
  NavMeshWorld& nav = scene.nav();
  // Each round moves the next piece half a unit aside, or back; where a piece stands
  // against the tile grid decides how many tiles it touches.
  size_t next = 0;
  int64_t rebuilt = 0;
  for (auto _ : state) {
    Transform* piece = scene.furniture[next % scene.furniture.size()]->transform();
    const bool away = (next / scene.furniture.size()) % 2 == 0;
    piece->SetPosition(piece->position() + Vector3(away ? 0.5f : -0.5f, 0, 0));
    ++next;
    nav.Sync(true);  // as once the piece has settled
    rebuilt += nav.lastRebuiltTiles();
  }
  state.counters["tiles"] = nav.tileCount();
  state.counters["rebuilt/move"] = benchmark::Counter(static_cast<double>(rebuilt), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NavMeshRebuildAfterMove)->Unit(benchmark::kMicrosecond);

}  // namespace
