// Ray casts and the fixed physics step in a store-sized scene of about 300 colliders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kWidth = 20, kDepth = 15;

Object* Box(World& world, const Vector3& position, const Vector3& size, float mass = 0) {
  Object* o = world.CreateObject("Box");
  o->transform()->SetPosition(position);
  o->AddComponent<BoxCollider>()->SetSize(size);
  if (mass > 0) o->AddComponent<Rigidbody>()->SetMass(mass);
  return o;
}

// Floor, walls, a counter, 35 racks of 7 boards each, 40 delivered boxes and a few trigger
// zones: 300 colliders. The boxes are let settle until they sleep.
std::unique_ptr<World> StoreScene() {
  auto world = std::make_unique<World>();
  World& w = *world;
  Box(w, {0, -0.5f, 0}, {kWidth, 1, kDepth});
  Box(w, {0, 1.5f, kDepth / 2}, {kWidth, 3, 0.2f});
  Box(w, {0, 1.5f, -kDepth / 2}, {kWidth, 3, 0.2f});
  Box(w, {kWidth / 2, 1.5f, 0}, {0.2f, 3, kDepth});
  Box(w, {-kWidth / 2, 1.5f, 0}, {0.2f, 3, kDepth});
  Box(w, {-7, 0.5f, -5}, {3, 1, 1});
  for (int i = 0; i < 35; ++i) {
    const float x = -8 + (i % 7) * 2.5f, z = -3 + (i / 7) * 2.4f;
    Box(w, {x, 0.9f, z - 0.28f}, {1.6f, 1.8f, 0.05f});  // back panel
    Box(w, {x - 0.8f, 0.9f, z}, {0.05f, 1.8f, 0.6f});
    Box(w, {x + 0.8f, 0.9f, z}, {0.05f, 1.8f, 0.6f});
    for (int s = 0; s < 4; ++s) Box(w, {x, 0.1f + s * 0.5f, z}, {1.6f, 0.04f, 0.6f});
  }
  for (int i = 0; i < 40; ++i) Box(w, {-9 + (i % 10) * 0.6f, 0.2f + (i / 10) * 0.45f, 6}, {0.4f, 0.4f, 0.4f}, 2);
  for (int i = 0; i < 9; ++i) Box(w, {-8 + i * 2.0f, 1, -6.5f}, {1, 2, 1})->GetComponent<BoxCollider>()->SetTrigger(true);
  for (int i = 0; i < 400; ++i) w.Step(1 / 50.0f);
  return world;
}

struct Ray {
  Vector3 origin, direction;
};

// Aim rays from where a player stands, looking around at eye height.
std::vector<Ray> Rays(int count) {
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> x(-kWidth / 2 + 0.5f, kWidth / 2 - 0.5f), z(-kDepth / 2 + 0.5f, kDepth / 2 - 0.5f);
  std::uniform_real_distribution<float> yaw(0, 6.2831853f), pitch(-1.2f, 0.6f);
  std::vector<Ray> rays;
  for (int i = 0; i < count; ++i) {
    const float a = yaw(rng), p = pitch(rng);
    rays.push_back({{x(rng), 1.6f, z(rng)}, {std::cos(p) * std::sin(a), std::sin(p), std::cos(p) * std::cos(a)}});
  }
  return rays;
}

void RunRays(benchmark::State& state, float maxDistance) {
  auto world = StoreScene();
  const std::vector<Ray> rays = Rays(1000);
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& r : rays) {
      RaycastHit hit;
      hits += Physics::Raycast(r.origin, r.direction, hit, maxDistance) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hit_share"] = static_cast<double>(hits) / (1000.0 * state.iterations());
  state.SetItemsProcessed(state.iterations() * 1000);
}

// 1,000 aim rays as the interaction component casts them (2 units).
void BM_Raycast1000Aim(benchmark::State& state) { RunRays(state, 2.0f); }
BENCHMARK(BM_Raycast1000Aim)->Unit(benchmark::kMicrosecond);

// 1,000 rays without a length limit, each crossing the store.
void BM_Raycast1000Endless(benchmark::State& state) { RunRays(state, Physics::kInfinity); }
BENCHMARK(BM_Raycast1000Endless)->Unit(benchmark::kMicrosecond);

// One fixed physics step of the settled store: Bullet, transform sync and the trigger tests.
void BM_StoreFixedStep(benchmark::State& state) {
  auto world = StoreScene();
  for (auto _ : state) world->Step(1 / 50.0f);
}
BENCHMARK(BM_StoreFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
