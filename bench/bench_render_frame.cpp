// Frame time of the demo room drawn off-screen: the world's step plus every pass of the
// renderer, waited for until the GPU (or the software rasteriser) is done. "CPU" is the main
// thread's time; "Time" the whole frame. With 2,000 extra stocked items, also with shadows
// off and at half the render scale.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "content/demo/DemoRoom.h"
#include "content/demo/DemoWalker.h"
#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/RenderRegistry.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Screen.h"
#include "render/DrawableCache.h"
#include "render/GlProgram.h"
#include "render/Renderer.h"
#include "render/Window.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kStep = 1.0f / 60.0f;

void RenderFrames(benchmark::State& state, int extraItems, engine::ShadowQuality shadows = engine::ShadowQuality::Medium,
                  float scale = 1.0f) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  if (!render::Window::StartVideo(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    render::Window window;
    render::Window::Config cfg;
    cfg.width = kWidth;
    cfg.height = kHeight;
    cfg.vsync = false;
    cfg.hidden = true;
    if (!window.Open(cfg, error)) {
      state.SkipWithError(error.c_str());
      render::Window::StopVideo();
      return;
    }
    render::GlProgram::SetEs(window.isEs());
    render::Renderer renderer;
    renderer.Init();
    engine::World world;
    world.System<engine::Screen>().SetSize(kWidth, kHeight);
    world.System<engine::RenderSettings>().shadowQuality = shadows;
    world.System<engine::RenderSettings>().renderScale = scale;
    game::BuildDemoRoom(world);
    if (extraItems > 0) {
      game::AddDemoStock(world, extraItems);
      // Look down over the back wall at the extra racks, so that they are in view.
      engine::Object* player = world.Find("Player");
      if (auto* walker = player->GetComponent<game::DemoWalker>()) world.Destroy(walker);
      player->transform()->SetPosition({0, 6.5f, 1.5f});
      player->transform()->SetEulerAngles({38, 0, 0});
    }
    // Past the frames after which standing shapes join the static batches.
    for (int i = 0; i < render::DrawableCache::kSettleFrames + 5; ++i) {
      world.Step(kStep);
      renderer.RenderFrame(world, kWidth, kHeight, kStep);
    }
    glFinish();
    for (auto _ : state) {
      world.Step(kStep);
      renderer.RenderFrame(world, kWidth, kHeight, kStep);
      glFinish();
    }
    state.counters["renderers"] =
        static_cast<double>(engine::RenderRegistry::Of(world).renderers.items().size());
    state.counters["draws"] = renderer.stats().drawCalls;
    state.counters["instances"] = renderer.stats().instances;
    state.counters["shadowed"] = renderer.stats().shadowInstances;
  }
  render::Window::StopVideo();
}

void BM_DemoRoomFrame(benchmark::State& state) { RenderFrames(state, 0); }
void BM_DemoRoomFrameWith2000Items(benchmark::State& state) { RenderFrames(state, 2000); }
void BM_DemoRoomFrameWith2000ItemsShadowsOff(benchmark::State& state) {
  RenderFrames(state, 2000, engine::ShadowQuality::Off);
}
void BM_DemoRoomFrameWith2000ItemsHalfScale(benchmark::State& state) {
  RenderFrames(state, 2000, engine::ShadowQuality::Medium, 0.5f);
}

}  // namespace

BENCHMARK(BM_DemoRoomFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_DemoRoomFrameWith2000Items)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_DemoRoomFrameWith2000ItemsShadowsOff)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_DemoRoomFrameWith2000ItemsHalfScale)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
