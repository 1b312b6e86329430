#pragma once
#include <string>

struct SDL_Window;

namespace render {

// The game's window: resizable, high-DPI aware, with an OpenGL 3.3 core context (or
// OpenGL ES 3.0 where that is all there is), depth, stencil and multisampling when offered.
class Window {
 public:
  struct Config {
    std::string title = "Whisker Street";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false;  // off-screen rendering (screenshots, benchmarks)
  };

  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Starts SDL's video. Without a display (and with no video driver chosen through
  // SDL_VIDEODRIVER) it fails with a message that says how to run.
  static bool StartVideo(std::string& error);
  static void StopVideo();

  bool Open(const Config& config, std::string& error);
  void ToggleFullscreen();
  void SetFullscreen(bool on);
  // Waits for the screen's refresh at each swap, or not.
  void SetVsync(bool on);
  bool fullscreen() const { return fullscreen_; }
  // Size in pixels of what is drawn (larger than the window's size on high-DPI screens).
  void DrawableSize(int& width, int& height) const;
  // Drawable pixels per window unit (mouse positions come in window units).
  float PixelScale() const;
  void Swap();
  bool isEs() const { return es_; }
  SDL_Window* sdl() const { return window_; }

 private:
  bool CreateContext(bool es, int samples);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool es_ = false;
};

}  // namespace render
