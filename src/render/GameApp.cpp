#include "render/GameApp.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <algorithm>
#include <cstdio>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/DisplaySettings.h"
#include "engine/scene/RenderSettings.h"
#include "engine/platform/NetworkWebRequest.h"
#include "engine/platform/WebAccess.h"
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

// The display choices of the game (full screen, vsync, frame cap) reach the window here, the
// frame after they change; F11 still switches full screen for the moment without a change.
class DisplayApplier {
 public:
  DisplayApplier(Window& window, bool fixedSteps) : window_(window), fixedSteps_(fixedSteps) {}

  void Apply(const engine::DisplaySettings& display) {
    if (!applied_ || display.fullScreen != last_.fullScreen) window_.SetFullscreen(display.fullScreen);
    // Screenshots run as fast as they can, whatever the player chose.
    if (!fixedSteps_ && (!applied_ || display.vsync != last_.vsync)) window_.SetVsync(display.vsync);
    last_.fullScreen = display.fullScreen;
    last_.vsync = display.vsync;
    applied_ = true;
  }
  // Sleeps out what is left of the frame under a cap.
  void Pace(const engine::DisplaySettings& display) {
    const auto now = std::chrono::steady_clock::now();
    if (fixedSteps_ || display.frameRateCap <= 0) {
      frameStart_ = now;
      return;
    }
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / display.frameRateCap));
    if (now < frameStart_ + frame) std::this_thread::sleep_until(frameStart_ + frame);
    frameStart_ = std::max(frameStart_ + frame, now - frame);
  }

 private:
  Window& window_;
  bool fixedSteps_;
  bool applied_ = false;
  engine::DisplaySettings last_;
  std::chrono::steady_clock::time_point frameStart_ = std::chrono::steady_clock::now();
};

int Loop(const LaunchOptions& opt, Window& window, Renderer& renderer, engine::World& world,
         const std::function<bool()>& quitRequested) {
  InputBridge bridge(window);
  const bool fixedSteps = !opt.screenshot.empty();
  DisplayApplier display(window, fixedSteps);
  auto last = std::chrono::steady_clock::now();
  for (int frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
    display.Apply(world.System<engine::DisplaySettings>());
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
    display.Pace(world.System<engine::DisplaySettings>());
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
      // Screenshots are silent; a machine without sound plays on silently too.
      if (opt.screenshot.empty()) {
        if (auto sound = SdlMixerAudioBackend::Open(error)) world.System<engine::AudioSystem>().SetBackend(std::move(sound));
        else engine::Log::Info("no sound: " + error);
      }
      // The window asks the real network whether the internet answers; a screenshot keeps to
      // the local web service, so that it comes out the same on any machine.
      if (opt.screenshot.empty())
        world.System<engine::WebAccess>().SetRequest(std::make_unique<engine::NetworkWebRequest>());
      setup(world);
      // The command line holds for this run over the player's saved choices.
      auto& quality = world.System<engine::RenderSettings>();
      if (opt.shadowQuality) quality.shadowQuality = *opt.shadowQuality;
      if (opt.renderScale) quality.renderScale = *opt.renderScale;
      if (opt.fullscreen) world.System<engine::DisplaySettings>().fullScreen = true;
      code = Loop(opt, window, renderer, world, quitRequested);
    }
  }
  Window::StopVideo();
  return code;
}

}  // namespace render
