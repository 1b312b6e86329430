#pragma once
#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace engine {

// The screen the game is shown on: the size of the drawable area in pixels and what the
// game wants of the mouse cursor. The window front end keeps the size up to date; headless
// runs and tests keep the default 1920 x 1080 unless they set another.
// Screen positions are pixels from the bottom-left corner, y up.
class Screen : public Subsystem {
 public:
  // The screen of the current world.
  static Screen& Current();
  static int width() { return Current().width_; }
  static int height() { return Current().height_; }
  static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }

  void SetSize(int width, int height);
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  // Dots per inch of the display (96 on a plain desktop monitor).
  float dpi() const { return dpi_; }
  void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : 96.0f; }

  // First-person look: the game asks for the cursor to be hidden and held in the window;
  // the window honours it (relative mouse mode) and clears it when the player presses
  // Escape.
  bool cursorLocked() const { return cursorLocked_; }
  void SetCursorLocked(bool locked) { cursorLocked_ = locked; }
  // The game answers Escape itself (its pause menu frees the cursor); the window then
  // leaves the key to the game.
  bool gameHandlesEscape = false;

 private:
  int width_ = 1920;
  int height_ = 1080;
  float dpi_ = 96.0f;
  bool cursorLocked_ = false;
};

}  // namespace engine
