/*
 * Turns SDL events into calls on the UI, the touch router and the game's input. BeginFrame has to
 * run before the frame's events, because it refreshes the size, pixel scale and lock state that
 * the coordinate conversions and the mouse routing read. Handle then sends each event down one
 * path: keys and left clicks are offered to the UI before the game, while a locked mouse skips the
 * UI altogether. What one event leaves for a later one is kept in freedByPlayer_ and mouseToGame_.
 */
#include "render/InputBridge.h"

#include <SDL2/SDL.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UIKeyboard.h"
#include "engine/ui/UISystem.h"
#include "render/Window.h"

namespace render {

namespace {
// SDL numbers mouse buttons from 1 (left, middle, right); the input from 0 (left, right, middle).
int InputButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // Extra side buttons give -1, which MouseButton drops before it indexes mouseToGame_.
    default: return -1;
  }
}
}  // namespace

engine::Vector2 InputBridge::ToPixels(float x, float y) const { return {x * pixelScale_, y * pixelScale_}; }

// The y flip is done in drawable pixels, after scaling: with height_ 720 and a scale of 1, window
// y 100 becomes 620.
engine::Vector2 InputBridge::ToScreen(float x, float y) const {
  const engine::Vector2 p = ToPixels(x, y);
  return {p.x, static_cast<float>(height_) - p.y};
}

void InputBridge::BeginFrame(engine::World& world) {
  window_.DrawableSize(width_, height_);
  pixelScale_ = window_.PixelScale();
  auto& screen = world.System<engine::Screen>();
  screen.SetSize(width_, height_);
  auto& input = world.System<engine::Input>();
  input.SetScreenSize(width_, height_);
  const bool want = screen.cursorLocked();
  // SDL is called only when the wish changes. A lock changed while events are handled, by Escape
  // or a click, leaves relative_ as it was until the next BeginFrame, so the rest of that frame's
  // events still take the old path.
  if (want != relative_) {
    SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE);
    relative_ = want;
  }
  input.SetMouseLook(relative_);
  UpdateTextInput(world);
}

void InputBridge::UpdateTextInput(engine::World& world) {
  // SDL starts with text input on; it stays off unless a field is being edited, so that a
  // phone shows its on-screen keyboard only then.
  const engine::ui::UIKeyboard* keyboard = engine::ui::UIKeyboard::Find(world);
  // textInput_ starts at -1, which equals neither 0 nor 1, so the first frame always sets SDL's
  // state explicitly.
  const int want = keyboard && keyboard->wantsTextInput() ? 1 : 0;
  if (want == textInput_) return;
  if (want) SDL_StartTextInput();
  else SDL_StopTextInput();
  textInput_ = want;
}

void InputBridge::Key(const SDL_KeyboardEvent& e, bool down, engine::World& world) {
  const char* name = SDL_GetKeyName(e.keysym.sym);
  auto& keyboard = engine::ui::UIKeyboard::Of(world);
  // A held key repeats into a text field (Backspace, the arrows); the game sees one press.
  if (down && name && *name && e.keysym.sym != SDLK_F11 && (!e.repeat || keyboard.wantsTextInput()) &&
      keyboard.KeyDown(name))
    return;
  // Repeats end here once the UI has declined them, which also keeps a held F11 from switching
  // full screen back and forth.
  if (e.repeat) return;
  auto& input = world.System<engine::Input>();
  if (down && e.keysym.sym == SDLK_F11) {
    window_.ToggleFullscreen();
    return;
  }
  // There is no return here, so the game's input also sees this Escape press. freedByPlayer_
  // records that the player let go of the cursor, and only then does a click on the view lock it
  // again.
  if (down && e.keysym.sym == SDLK_ESCAPE && relative_ && !world.System<engine::Screen>().gameHandlesEscape) {
    world.System<engine::Screen>().SetCursorLocked(false);
    freedByPlayer_ = true;
  }
  if (!name || !*name) return;
  if (down) input.KeyDown(name);
  else input.KeyUp(name);
}

void InputBridge::MouseButton(const SDL_MouseButtonEvent& e, bool down, engine::World& world) {
  if (e.which == SDL_TOUCH_MOUSEID) return;  // touches arrive as finger events
  const int button = InputButton(e.button);
  if (button < 0) return;
  auto& input = world.System<engine::Input>();
  auto& ui = engine::ui::UISystem::Of(world);
  if (relative_) {
    // The cursor is hidden in the middle of the view: clicks belong to the game.
    const engine::Vector2 c{width_ * 0.5f, height_ * 0.5f};
    if (down) input.MouseButtonDown(button, c.x, c.y);
    else input.MouseButtonUp(button, c.x, c.y);
    return;
  }
  const engine::Vector2 pixels = ToPixels(static_cast<float>(e.x), static_cast<float>(e.y));
  const engine::Vector2 screen = ToScreen(static_cast<float>(e.x), static_cast<float>(e.y));
  if (down) {
    // Only the left button is offered to the UI. The id -1 stands for the mouse and must match the
    // one used for moves, releases and cancelling.
    const bool taken = button == 0 && ui.PointerDown(-1, screen);
    if (!taken && button == 0 && freedByPlayer_) {
      // A click on the view takes the cursor back for looking.
      world.System<engine::Screen>().SetCursorLocked(true);
      freedByPlayer_ = false;
      return;
    }
    // Remembers who got the press, so that the release follows it wherever the cursor is by then:
    // a press on a panel released over the view sends the game no stray button-up.
    mouseToGame_[button] = !taken;
    if (!taken) input.MouseButtonDown(button, pixels.x, pixels.y);
  } else {
    if (button == 0) ui.PointerUp(-1, screen);
    if (mouseToGame_[button]) input.MouseButtonUp(button, pixels.x, pixels.y);
    mouseToGame_[button] = false;
  }
}

void InputBridge::Finger(const SDL_TouchFingerEvent& e, engine::World& world) {
  engine::ui::UISystem::Of(world).touchDeviceDetected = true;
  // SDL gives finger positions as fractions of the window. They become window units here and
  // pixels again in ToPixels: x 0.5 at width 1280 and scale 2 gives 320, then 640.
  const float wx = e.x * static_cast<float>(width_) / pixelScale_, wy = e.y * static_cast<float>(height_) / pixelScale_;
  const engine::Vector2 pixels = ToPixels(wx, wy);
  // The input keeps the lowest finger ids for itself.
  const int64_t finger = static_cast<int64_t>(e.fingerId) & 0x3FFFFFFFFFFFFFFFll;
  auto& router = engine::ui::PointerRouter::Of(world);
  if (e.type == SDL_FINGERDOWN) router.Down(finger, pixels);
  else if (e.type == SDL_FINGERMOTION) router.Move(finger, pixels);
  else router.Up(finger, pixels);
}

bool InputBridge::Handle(const SDL_Event& e, engine::World& world) {
  auto& input = world.System<engine::Input>();
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_KEYDOWN: Key(e.key, true, world); break;
    case SDL_KEYUP: Key(e.key, false, world); break;
    case SDL_TEXTINPUT: engine::ui::UIKeyboard::Of(world).TypeText(e.text.text); break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      if (relative_) {
        input.MouseMotion(static_cast<float>(e.motion.xrel) * pixelScale_, static_cast<float>(e.motion.yrel) * pixelScale_);
      } else {
        const engine::Vector2 p = ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        input.MouseMove(p.x, p.y);
        engine::ui::UISystem::Of(world).PointerMove(-1, ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      }
      break;
    case SDL_MOUSEBUTTONDOWN: MouseButton(e.button, true, world); break;
    case SDL_MOUSEBUTTONUP: MouseButton(e.button, false, world); break;
    case SDL_MOUSEWHEEL: {
      // While the view has the mouse the wheel is the game's (turning a lifted piece).
      if (relative_) {
        // A flipped wheel reports its amounts with the opposite sign, so negating y gives the game
        // one direction for both settings.
        input.MouseScroll(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
        break;
      }
      // The event's x and y are scroll amounts, so the place to scroll is read from the mouse
      // state, in window units like the motion events.
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      engine::ui::UISystem::Of(world).Scroll(ToScreen(static_cast<float>(x), static_cast<float>(y)),
                                             {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: Finger(e.tfinger, world); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.FocusLost();
        engine::ui::UISystem::Of(world).CancelPointer(-1);
        engine::ui::PointerRouter::Of(world).CancelAll();
        // A button released after the focus is gone must not reach the game as the end of a press
        // that FocusLost has already dealt with.
        for (bool& b : mouseToGame_) b = false;
      }
      break;
    default: break;
  }
  return true;
}

}  // namespace render
