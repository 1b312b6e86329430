#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/input/InputBindings.h"
#include "engine/input/Touch.h"

namespace engine {

// The player's input for one world, sampled once at the start of every frame.
//
// The touch-controls kit: virtual axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y") and
// virtual buttons ("Run", "Crouch", "Drop", "Interact", "Jump", and any name the game
// registers), fed by the keyboard and mouse, by the on-screen joystick, look area and
// buttons (SetVirtualAxis, PressVirtualButton) and by scripts. The kit can be switched off
// as a whole (every axis reads 0 and every button false) and reset.
//
// Keys, mouse buttons, touches and the pointer are read directly and are not part of the
// kit: panels and the checkout still take taps while the kit is off.
//
// Everything fed in (window events, virtual controls) is queued and applied at the start of
// the next frame, so every component sees the same input during a frame. A button shows at
// most one change per frame and a touch begins and ends on frames of their own, so a press
// shorter than a frame is still seen as down on one frame and up on the next.
class Input : public Subsystem {
 public:
  // Finger ids the engine keeps for itself; the window's own finger ids must not use them.
  static constexpr int64_t kMouseFinger = std::numeric_limits<int64_t>::min();
  static constexpr int64_t kScriptFinger = kMouseFinger + 1;
  static constexpr int64_t kScriptTapFinger = kMouseFinger + 2;

  Input();
  int order() const override { return -1000; }  // before every other system of the frame
  void BeforeUpdate(World& world) override;

  // --- the kit ---
  float GetAxis(const std::string& name) const;
  bool GetButton(const std::string& name) const;      // held
  bool GetButtonDown(const std::string& name) const;  // pressed this frame
  bool GetButtonUp(const std::string& name) const;    // released this frame
  // `unitRange` axes are kept within -1..1 (movement); others are not (look rates).
  void RegisterAxis(const std::string& name, bool unitRange = true);
  void RegisterButton(const std::string& name);
  bool HasAxis(const std::string& name) const { return axes_.count(name) != 0; }
  bool HasButton(const std::string& name) const { return buttons_.count(name) != 0; }
  // The on-screen controls. An axis value holds until it is set again.
  void SetVirtualAxis(const std::string& name, float value);
  void PressVirtualButton(const std::string& name);
  void ReleaseVirtualButton(const std::string& name);
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }
  // Every virtual axis to 0, every virtual button released, the look motion and this
  // frame's presses forgotten, without raising any press or release. Held keys stay held.
  void ResetAll();

  // --- keys, mouse, touches and the pointer ---
  bool GetKey(std::string_view key) const;
  bool GetKeyDown(std::string_view key) const;
  bool GetKeyUp(std::string_view key) const;
  // Whether any key went down this frame.
  bool AnyKeyDown() const { return !keysDown_.empty(); }
  // The keys pressed this frame, by canonical name (a key being rebound takes the first).
  std::vector<std::string> KeysDown() const { return {keysDown_.begin(), keysDown_.end()}; }
  // 0 left, 1 right, 2 middle.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 mousePosition() const { return mousePosition_; }
  // Notches the mouse wheel turned this frame: positive away from the player, negative
  // towards; 0 when it did not turn.
  float mouseScrollDelta() const { return scroll_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // A touch of this frame; an index out of range gives a cancelled touch with finger id -1.
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  // The primary pointer: the oldest touch, else the mouse.
  Vector2 pointerPosition() const;
  bool pointerPressed() const;
  bool pointerDown() const;
  bool pointerUp() const;
  int pointerFinger() const;  // the primary touch's finger id, -1 without a touch

  // --- set-up ---
  const InputBindings& bindings() const { return bindings_; }
  void SetBindings(InputBindings bindings);
  // Axis units per pixel per second of mouse motion: at the default a 600 pixel/s sweep
  // reads 0.9, about a joystick pushed most of the way.
  float mouseLookScale = 0.0015f;
  // Whether the left mouse button also acts as a finger (desktop clicks reach tap code).
  bool mouseAsTouch = true;
  // Whether mouse motion turns the view (the window turns this off while the cursor is free).
  void SetMouseLook(bool on) { mouseLook_ = on; }
  bool mouseLook() const { return mouseLook_; }
  void SetScreenSize(int width, int height);
  Vector2 screenSize() const { return screen_; }

  // --- events from the window front end; positions in window pixels, top-left origin ---
  void KeyDown(std::string_view key);
  void KeyUp(std::string_view key);
  void MouseMotion(float dx, float dy);  // relative motion, y down
  void MouseMove(float x, float y);      // cursor position
  void MouseButtonDown(int button, float x, float y);
  void MouseButtonUp(int button, float x, float y);
  // The wheel turned by `notches` (positive away from the player) while the view has the mouse.
  void MouseScroll(float notches);
  void PointerDown(int64_t finger, float x, float y);
  void PointerMove(int64_t finger, float x, float y);
  void PointerUp(int64_t finger, float x, float y);
  void PointerCancel(int64_t finger);
  // The window lost the keyboard and mouse: everything held is let go.
  void FocusLost();

 private:
  struct AxisState {
    float virtualValue = 0;
    float value = 0;
    bool unitRange = true;
  };
  struct ButtonState {
    bool virtualHeld = false;
    bool held = false;
    bool down = false;
    bool up = false;
    bool changed = false;  // already changed this frame
  };
  struct MouseButtonState {
    bool held = false, down = false, up = false, changed = false;
  };
  struct FingerState {
    int64_t source = 0;
    bool changed = false;  // began or ended this frame: nothing more for it until the next
  };
  enum class EventType { Key, MouseButton, MouseMove, MouseMotion, MouseScroll, Pointer, VirtualAxis, VirtualButton, FocusLost };
  enum class PointerAction { Down, Move, Up, Cancel };
  struct Event {
    explicit Event(EventType t) : type(t) {}
    EventType type;
    bool down = false;
    std::string name;  // key (canonical), axis or button
    int button = 0;
    int64_t finger = 0;
    PointerAction action = PointerAction::Down;
    Vector2 point{0, 0};
    float value = 0;
  };

  void BeginFrame();
  // False when the event must wait for the next frame.
  bool Apply(const Event& e);
  // The releases of everything held, as events.
  std::vector<Event> Releases() const;
  bool ApplyKey(const std::string& key, bool down);
  bool ApplyMouseButton(int button, bool down, Vector2 point);
  bool ApplyPointer(int64_t finger, PointerAction action, Vector2 point);
  bool ApplyVirtualButton(const std::string& name, bool down);
  // Whether the button would be held with `key` held (or not).
  bool KeysHold(const std::string& button, const std::string& key, bool keyHeld) const;
  void SetHeld(ButtonState& b, bool held);
  void ComputeAxes(float dt);
  float KeyboardAxis(const std::string& axis) const;
  Vector2 ToScreen(Vector2 windowPoint) const;
  int FreeFingerId() const;
  int TouchIndex(int64_t source) const;
  const AxisState* FindAxis(const std::string& name) const;
  const ButtonState* FindButton(const std::string& name) const;
  void Queue(Event e) { pending_.push_back(std::move(e)); }
  void QueuePointer(int64_t finger, PointerAction action, Vector2 point);
  void QueueMouseButton(int button, bool down, Vector2 point);

  InputBindings bindings_;
  std::map<std::string, AxisState> axes_;
  std::map<std::string, ButtonState> buttons_;
  std::set<std::string> heldKeys_, keysDown_, keysUp_, keysChanged_;
  MouseButtonState mouse_[3];
  Vector2 mousePosition_{0, 0};
  Vector2 mouseWindowPoint_{0, 0};
  Vector2 lookDelta_{0, 0};  // mouse motion not yet turned into a look rate
  float scroll_ = 0;         // wheel notches of this frame
  std::vector<Touch> touches_;
  std::vector<FingerState> fingers_;  // parallel to touches_
  std::vector<Event> pending_;
  Vector2 screen_{1280, 720};
  bool enabled_ = true;
  bool mouseLook_ = true;
  mutable std::set<std::string> reportedUnknown_;
};

}  // namespace engine
