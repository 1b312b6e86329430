#pragma once
#include <SDL2/SDL_events.h>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace render {

class Window;

// Hands the window's events to the game: the pointer to the UI first (what the UI does
// not take goes to the engine's input; touches go through the world's PointerRouter), keys
// and typed text to the UI's keyboard first (a focused text field, a panel's keypad) and
// what it leaves to the input, F11 to full screen. The mouse
// turns the view while the cursor is locked to the window (relative mouse mode): the game
// asks for that through Screen, Escape frees the cursor (unless the game answers Escape
// itself, with a pause menu that frees it) and a click on the game view takes it back.
class InputBridge {
 public:
  explicit InputBridge(Window& window) : window_(window) {}

  // Called once a frame before the events: window size and cursor lock.
  void BeginFrame(engine::World& world);
  // False when the player closed the window.
  bool Handle(const SDL_Event& e, engine::World& world);

 private:
  engine::Vector2 ToScreen(float windowX, float windowY) const;  // bottom-left pixels
  engine::Vector2 ToPixels(float windowX, float windowY) const;  // top-left pixels
  void MouseButton(const SDL_MouseButtonEvent& e, bool down, engine::World& world);
  void Finger(const SDL_TouchFingerEvent& e, engine::World& world);
  void Key(const SDL_KeyboardEvent& e, bool down, engine::World& world);
  // Shows or hides the platform's text entry while a text field has the focus.
  void UpdateTextInput(engine::World& world);

  Window& window_;
  int width_ = 1, height_ = 1;
  float pixelScale_ = 1;
  bool relative_ = false;
  bool freedByPlayer_ = false;
  bool mouseToGame_[5] = {false, false, false, false, false};
  int textInput_ = -1;  // whether SDL's text input is on; -1 before the first frame
};

}  // namespace render
