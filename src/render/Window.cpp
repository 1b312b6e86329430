#include "render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

#include "engine/platform/Log.h"

// Read by LeakSanitizer in sanitizer builds (unused otherwise): the GL driver stays loaded
// to the end (see Window::Open), so SDL's one record of it outlives SDL's own shutdown.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }

namespace render {

bool Window::StartVideo(std::string& error) {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  const bool driverChosen = chosen && *chosen;
  const std::string hint =
      "no display to open a window on: run whisker-street in a desktop session with a display, or set "
      "SDL_VIDEODRIVER=offscreen to render without one (for --screenshot)";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = driverChosen ? std::string("could not start the video driver '") + chosen + "': " + SDL_GetError() : hint;
    return false;
  }
  // With no display SDL falls back on its invisible drivers; a player would see nothing.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driverChosen && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = hint;
    return false;
  }
  return true;
}

void Window::StopVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
}

bool Window::CreateContext(bool es, int samples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  return true;
}

bool Window::Open(const Config& config, std::string& error) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The richest context first: desktop GL with multisampling, then without, then ES.
  const struct {
    bool es;
    int samples;
  } tries[] = {{false, 4}, {false, 0}, {true, 4}, {true, 0}};
  for (const auto& t : tries) {
    CreateContext(t.es, t.samples);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, flags);
    if (!window_) continue;
    context_ = SDL_GL_CreateContext(window_);
    if (context_) {
      es_ = t.es;
      break;
    }
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (!window_ || !context_) {
    error = std::string("could not create an OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError();
    return false;
  }
  fullscreen_ = config.fullscreen;
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  // Keep the GL driver loaded until the process ends: Mesa's drivers leave allocations
  // behind when SDL unloads them at shutdown, which leak checkers then report.
  static const bool pinned = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)pinned;
  SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
  engine::Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

void Window::ToggleFullscreen() { SetFullscreen(!fullscreen_); }

void Window::SetFullscreen(bool on) {
  fullscreen_ = on;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetVsync(bool on) {
  // Some drivers refuse a change; the frame cap still holds the pace then.
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) engine::Log::Info(std::string("vsync not changed: ") + SDL_GetError());
}

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

float Window::PixelScale() const {
  int w = 0, h = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  return w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace render
