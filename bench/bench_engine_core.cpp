// Per-frame cost of the engine core: the update loop over many live components, the tween
// manager with many running tweens (one iteration is one World::Step with a fixed frame
// time), and looking components and systems up by type.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class EmptyUpdate : public ComponentT<EmptyUpdate> {
 public:
  void Update() override { benchmark::DoNotOptimize(this); }
};

void BM_StepEmptyUpdates(benchmark::State& state) {
  World world;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) world.CreateObject("Thing")->AddComponent<EmptyUpdate>();
  world.Step(kFrame);  // Start calls happen on the first frame
  for (auto _ : state) world.Step(kFrame);
  state.counters["components"] = count;
}
BENCHMARK(BM_StepEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Endless yoyo moves, so that every tween stays running through the measured frames; half
// of them are children of a moving parent, as items on a shelf are.
void BM_StepRunningTweens(benchmark::State& state) {
  World world;
  const auto count = static_cast<int>(state.range(0));
  Object* shelf = world.CreateObject("Shelf");
  for (int i = 0; i < count; ++i) {
    Object* item = world.CreateObject("Item", i % 2 ? shelf : nullptr);
    const Vector3 to(static_cast<float>(i % 17), 1, 0);
    Tweens::Move(item->transform(), to, 0.5f + static_cast<float>(i % 7) * 0.1f)
        .SetEase(static_cast<Ease>(i % 31))
        .SetLoops(-1, LoopType::Yoyo);
  }
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  state.counters["tweens"] = static_cast<double>(world.System<TweenManager>().activeCount());
}
BENCHMARK(BM_StepRunningTweens)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Short tweens made and finished all the time: a new tween every frame per ten objects.
void BM_StepTweenChurn(benchmark::State& state) {
  World world;
  std::vector<Object*> items;
  for (int i = 0; i < 1000; ++i) items.push_back(world.CreateObject("Item"));
  size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      Transform* t = items[next++ % items.size()]->transform();
      Tweens::Sequence()
          .Append(Tweens::Jump(t, Vector3(1, 0, 1), 0.5f, 1, 0.25f))
          .Join(Tweens::Rotate(t, Vector3(0, 90, 0), 0.25f));
    }
    world.Step(kFrame);
  }
}
BENCHMARK(BM_StepTweenChurn)->Unit(benchmark::kMicrosecond);

struct IUsable {
  virtual ~IUsable() = default;
};
template <int N>
class Part : public ComponentT<Part<N>> {};
class Handle : public ComponentT<Handle>, public IUsable {};
class Missing : public ComponentT<Missing> {};
class NoSuchSystem : public Subsystem {};

// An object with seven components, asked as game code asks: for the last one, for an
// interface, for one it does not have, and for every component of a base class; then the
// world for a system it has and for one it has not.
void BM_LookupsByType(benchmark::State& state) {
  World world;
  Object* o = world.CreateObject("Rack");
  o->AddComponent<Part<0>>();
  o->AddComponent<Part<1>>();
  o->AddComponent<Part<2>>();
  o->AddComponent<Part<3>>();
  o->AddComponent<Part<4>>();
  o->AddComponent<Part<5>>();
  o->AddComponent<Handle>();
  world.System<TweenManager>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(o->GetComponent<Handle>());
    benchmark::DoNotOptimize(o->GetComponent<IUsable>());
    benchmark::DoNotOptimize(o->GetComponent<Missing>());
    benchmark::DoNotOptimize(o->GetComponents<Component>().size());
    benchmark::DoNotOptimize(world.GetSystem<TweenManager>());
    benchmark::DoNotOptimize(world.GetSystem<NoSuchSystem>());
  }
}
BENCHMARK(BM_LookupsByType)->Unit(benchmark::kNanosecond);

}  // namespace
