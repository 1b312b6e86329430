#include "render/GameApp.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Screen.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UISystem.h"
#include "render/InputBridge.h"
#include "render/audio/SdlMixerAudioBackend.h"
#include "render/Renderer.h"
#include "render/Screenshot.h"
#include "render/Window.h"

namespace render {

namespace {

// Fixed steps make screenshots the same run after run.
constexpr float kScreenshotStep = 1.0f / 30.0f;

int Loop(const LaunchOptions& opt, Window& window, Renderer& renderer, engine::World& world,
         const std::function<bool()>& quitRequested) {
  InputBridge bridge(window);
  const bool fixedSteps = !opt.screenshot.empty();
  auto last = std::chrono::steady_clock::now();
  for (int frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
    bridge.BeginFrame(world);
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) open = bridge.Handle(e, world) && open;
    if (!open) return 0;
    const auto now = std::chrono::steady_clock::now();
    const float dt = fixedSteps ? kScreenshotStep : std::chrono::duration<float>(now - last).count();
    last = now;
    world.Step(dt);
    int w = 1, h = 1;
    window.DrawableSize(w, h);
    renderer.RenderFrame(world, w, h, dt);
    if (fixedSteps && frame == opt.frames - 1) {
      if (!Screenshot::SavePng(opt.screenshot, w, h)) return 1;
      std::printf("whisker-street: wrote %s (%d x %d)\n", opt.screenshot.c_str(), w, h);
    }
    window.Swap();
    if (quitRequested && quitRequested()) return 0;
  }
  return 0;
}

}  // namespace

int GameApp::Run(const LaunchOptions& opt, const Setup& setup, const std::function<bool()>& quitRequested) {
  std::string error;
  if (!Window::StartVideo(error)) {
    std::fprintf(stderr, "whisker-street: %s\n", error.c_str());
    return 2;
  }
  int code = 1;
  {
    Window window;
    Window::Config cfg;
    cfg.width = opt.width;
    cfg.height = opt.height;
    cfg.fullscreen = opt.fullscreen;
    cfg.vsync = opt.screenshot.empty();
    if (!window.Open(cfg, error)) {
      std::fprintf(stderr, "whisker-street: %s\n", error.c_str());
      Window::StopVideo();
      return 1;
    }
    GlProgram::SetEs(window.isEs());
    Renderer renderer;
    if (!renderer.Init()) {
      std::fprintf(stderr, "whisker-street: the renderer could not start (see the log above)\n");
    } else {
      engine::World world;
      int w = 1, h = 1;
      window.DrawableSize(w, h);
      world.System<engine::Screen>().SetSize(w, h);
      world.System<engine::Input>().SetScreenSize(w, h);
      auto& ui = engine::ui::UISystem::Of(world);
      ui.touchControlsRequested = opt.touch;
      // A touch screen (not a touch pad) means a phone or tablet: show the touch controls.
      for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) ui.touchDeviceDetected = true;
      engine::ui::TouchControls::Create(world);
      auto& quality = world.System<engine::RenderSettings>();
      if (opt.shadowQuality) quality.shadowQuality = *opt.shadowQuality;
      if (opt.renderScale) quality.renderScale = *opt.renderScale;
      // Screenshots are silent; a machine without sound plays on silently too.
      if (opt.screenshot.empty()) {
        if (auto sound = SdlMixerAudioBackend::Open(error)) world.System<engine::AudioSystem>().SetBackend(std::move(sound));
        else engine::Log::Info("no sound: " + error);
      }
      setup(world);
      code = Loop(opt, window, renderer, world, quitRequested);
    }
  }
  Window::StopVideo();
  return code;
}

}  // namespace render
