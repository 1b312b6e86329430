/*
 * Turns queued window events and on-screen controls into one stable picture of the input per
 * frame. The feeding methods only append to pending_; BeforeUpdate then clears last frame's edges,
 * applies events in order until one is refused, and computes the axis values last, from the
 * resulting state. An Apply method refuses an event when it would change something that has
 * already changed this frame, and it does so before writing anything, so the event can be retried
 * whole next frame. Buttons combine their bound keys with a virtual press, while touches_ and
 * fingers_ are edited together and share indexes.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/KeyNames.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kVertical = "Vertical";
constexpr const char* kMouseX = "Mouse X";
constexpr const char* kMouseY = "Mouse Y";
}  // namespace

Input::Input() {
  // The mouse axes go in before the bindings because the first registration decides unitRange; a
  // binding that names one of them later cannot make it clamped.
  RegisterAxis(kMouseX, false);
  RegisterAxis(kMouseY, false);
  SetBindings(InputBindings::Desktop());
  for (const char* b : {"Run", "Crouch", "Drop", "Interact", "Jump"}) RegisterButton(b);
}

void Input::RegisterAxis(const std::string& name, bool unitRange) {
  auto [it, added] = axes_.try_emplace(name);
  if (added) it->second.unitRange = unitRange;
}

void Input::RegisterButton(const std::string& name) { buttons_.try_emplace(name); }

void Input::SetBindings(InputBindings bindings) {
  // Names registered by earlier bindings stay registered, so code that reads them gets no
  // unknown-name warning after a rebind.
  bindings_ = std::move(bindings);
  for (auto& a : bindings_.axes()) RegisterAxis(a.axis, true);
  for (auto& b : bindings_.buttons()) RegisterButton(b.button);
}

void Input::SetScreenSize(int width, int height) {
  screen_ = Vector2(static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height)));
}

// --- reading ---

const Input::AxisState* Input::FindAxis(const std::string& name) const {
  auto it = axes_.find(name);
  if (it != axes_.end()) return &it->second;
  // insert succeeds only the first time, so a name polled every frame is reported once. The prefix
  // keeps an axis and a button of the same name apart.
  if (reportedUnknown_.insert("axis " + name).second) Log::Warning("input: no axis named '" + name + "'");
  return nullptr;
}

const Input::ButtonState* Input::FindButton(const std::string& name) const {
  auto it = buttons_.find(name);
  if (it != buttons_.end()) return &it->second;
  if (reportedUnknown_.insert("button " + name).second) Log::Warning("input: no button named '" + name + "'");
  return nullptr;
}

float Input::GetAxis(const std::string& name) const {
  const AxisState* a = FindAxis(name);
  return a && enabled_ ? a->value : 0.0f;
}

bool Input::GetButton(const std::string& name) const {
  const ButtonState* b = FindButton(name);
  return b && enabled_ && b->held;
}

bool Input::GetButtonDown(const std::string& name) const {
  const ButtonState* b = FindButton(name);
  return b && enabled_ && b->down;
}

bool Input::GetButtonUp(const std::string& name) const {
  const ButtonState* b = FindButton(name);
  return b && enabled_ && b->up;
}

bool Input::GetKey(std::string_view key) const { return heldKeys_.count(KeyNames::Normalise(key)) != 0; }
bool Input::GetKeyDown(std::string_view key) const { return keysDown_.count(KeyNames::Normalise(key)) != 0; }
bool Input::GetKeyUp(std::string_view key) const { return keysUp_.count(KeyNames::Normalise(key)) != 0; }

bool Input::GetMouseButton(int button) const { return button >= 0 && button < 3 && mouse_[button].held; }
bool Input::GetMouseButtonDown(int button) const { return button >= 0 && button < 3 && mouse_[button].down; }
bool Input::GetMouseButtonUp(int button) const { return button >= 0 && button < 3 && mouse_[button].up; }

const Touch& Input::GetTouch(int index) const {
  static const Touch kNone{-1, {0, 0}, {0, 0}, TouchPhase::Canceled};
  if (index < 0 || index >= touchCount()) return kNone;
  return touches_[static_cast<size_t>(index)];
}

// New touches are appended, so the front one is the oldest. When it goes away, the next touch
// takes over as the pointer, and if that one began on an earlier frame pointerDown does not fire
// for it.
Vector2 Input::pointerPosition() const { return touches_.empty() ? mousePosition_ : touches_.front().position; }

bool Input::pointerPressed() const {
  if (touches_.empty()) return mouse_[0].held;
  // An ended touch stays in the list for its final frame, so its presence alone does not mean
  // pressed.
  const TouchPhase p = touches_.front().phase;
  return p != TouchPhase::Ended && p != TouchPhase::Canceled;
}

bool Input::pointerDown() const {
  return touches_.empty() ? mouse_[0].down : touches_.front().phase == TouchPhase::Began;
}

bool Input::pointerUp() const {
  if (touches_.empty()) return mouse_[0].up;
  const TouchPhase p = touches_.front().phase;
  return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

int Input::pointerFinger() const { return touches_.empty() ? -1 : touches_.front().fingerId; }

// --- the kit's controls ---

void Input::SetVirtualAxis(const std::string& name, float value) {
  // Unknown names are dropped here, which keeps the map lookup in Apply from creating new axes.
  if (!FindAxis(name)) return;
  if (!std::isfinite(value)) {
    Log::Warning("input: axis '" + name + "' set to a value that is not finite; ignored");
    return;
  }
  Event e{EventType::VirtualAxis};
  e.name = name;
  e.value = value;
  Queue(std::move(e));
}

void Input::PressVirtualButton(const std::string& name) {
  if (!FindButton(name)) return;
  Event e{EventType::VirtualButton};
  e.name = name;
  e.down = true;
  Queue(std::move(e));
}

void Input::ReleaseVirtualButton(const std::string& name) {
  if (!FindButton(name)) return;
  Event e{EventType::VirtualButton};
  e.name = name;
  e.down = false;
  Queue(std::move(e));
}

void Input::ResetAll() {
  for (auto& [name, a] : axes_) {
    a.virtualValue = 0;
    a.value = 0;
  }
  for (auto& [name, b] : buttons_) {
    b.virtualHeld = false;
    // With the virtual press gone, only bound keys in heldKeys_ can keep the button held. The
    // field is set directly because SetHeld would raise an edge.
    b.held = KeysHold(name, "", false);
    b.down = b.up = false;
  }
  lookDelta_ = Vector2(0, 0);
  // Virtual input queued before the reset belongs to the state it clears.
  std::erase_if(pending_, [](const Event& e) {
    return e.type == EventType::VirtualAxis || e.type == EventType::VirtualButton || e.type == EventType::MouseMotion;
  });
}

// --- window events ---

void Input::KeyDown(std::string_view key) {
  Event e{EventType::Key};
  // Normalised on entry, so that the key sets hold the same form that GetKey and its siblings look
  // up.
  e.name = KeyNames::Normalise(key);
  e.down = true;
  Queue(std::move(e));
}

void Input::KeyUp(std::string_view key) {
  Event e{EventType::Key};
  e.name = KeyNames::Normalise(key);
  e.down = false;
  Queue(std::move(e));
}

void Input::MouseMotion(float dx, float dy) {
  // Motion is summed over the frame, so a single NaN would spoil the whole look delta.
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  Event e{EventType::MouseMotion};
  e.point = Vector2(dx, dy);
  Queue(std::move(e));
}

void Input::MouseScroll(float notches) {
  if (!std::isfinite(notches)) return;
  Event e{EventType::MouseScroll};
  e.value = notches;
  Queue(std::move(e));
}

void Input::MouseMove(float x, float y) {
  Event e{EventType::MouseMove};
  e.point = Vector2(x, y);
  Queue(std::move(e));
}

void Input::MouseButtonDown(int button, float x, float y) { QueueMouseButton(button, true, {x, y}); }
void Input::MouseButtonUp(int button, float x, float y) { QueueMouseButton(button, false, {x, y}); }

void Input::QueueMouseButton(int button, bool down, Vector2 point) {
  Event e{EventType::MouseButton};
  e.button = button;
  e.down = down;
  e.point = point;
  Queue(std::move(e));
}

void Input::QueuePointer(int64_t finger, PointerAction action, Vector2 point) {
  Event e{EventType::Pointer};
  e.finger = finger;
  e.action = action;
  e.point = point;
  Queue(std::move(e));
}

void Input::PointerDown(int64_t finger, float x, float y) { QueuePointer(finger, PointerAction::Down, {x, y}); }
void Input::PointerMove(int64_t finger, float x, float y) { QueuePointer(finger, PointerAction::Move, {x, y}); }
void Input::PointerUp(int64_t finger, float x, float y) { QueuePointer(finger, PointerAction::Up, {x, y}); }
void Input::PointerCancel(int64_t finger) { QueuePointer(finger, PointerAction::Cancel, {0, 0}); }

void Input::FocusLost() { Queue(Event{EventType::FocusLost}); }

// --- sampling ---

void Input::BeforeUpdate(World& world) {
  BeginFrame();
  size_t i = 0;
  // i counts the events already dealt with. The first refusal ends the pass even for unrelated
  // events behind it, which preserves their order. A key going down, up and down within one frame
  // is thus seen as down, up and down on three successive frames.
  while (i < pending_.size()) {
    if (pending_[i].type == EventType::FocusLost) {
      // Expanded here, so that it lets go of whatever the events before it pressed.
      std::vector<Event> releases = Releases();
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
      pending_.insert(pending_.begin() + static_cast<std::ptrdiff_t>(i), releases.begin(), releases.end());
      // i stays put, so the first release is applied next. If a key was pressed earlier in this
      // same frame, its release is refused and waits in the queue as an ordinary key event, with
      // no trace of the focus loss left to expand again.
      continue;
    }
    if (!Apply(pending_[i])) break;
    ++i;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(i));
  ComputeAxes(world.time().unscaledDeltaTime);
}

void Input::BeginFrame() {
  for (auto& [name, b] : buttons_) b.down = b.up = b.changed = false;
  keysDown_.clear();
  keysUp_.clear();
  keysChanged_.clear();
  for (auto& m : mouse_) m.down = m.up = m.changed = false;
  scroll_ = 0;
  // Walks backwards so that erasing does not shift entries still to be visited. Touches that ended
  // were visible for one full frame and go now, each with its fingers_ entry at the same index.
  for (size_t i = touches_.size(); i-- > 0;) {
    const TouchPhase p = touches_[i].phase;
    if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
      touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
      fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // A touch counts as still unless a move arrives during this frame's events.
    touches_[i].phase = TouchPhase::Stationary;
    touches_[i].deltaPosition = Vector2(0, 0);
    fingers_[i].changed = false;
  }
}

bool Input::Apply(const Event& e) {
  switch (e.type) {
    case EventType::Key: return ApplyKey(e.name, e.down);
    case EventType::MouseButton: return ApplyMouseButton(e.button, e.down, e.point);
    case EventType::MouseMove: {
      const int idx = TouchIndex(kMouseFinger);
      // Tested before the cursor position is written, since a refused move must leave nothing
      // behind. It also means the ApplyPointer call below cannot refuse.
      if (idx >= 0 && fingers_[static_cast<size_t>(idx)].changed) return false;
      mouseWindowPoint_ = e.point;
      mousePosition_ = ToScreen(e.point);
      if (idx >= 0) ApplyPointer(kMouseFinger, PointerAction::Move, e.point);
      return true;
    }
    case EventType::MouseMotion: lookDelta_ += e.point; return true;
    case EventType::MouseScroll: scroll_ += e.value; return true;
    case EventType::Pointer: return ApplyPointer(e.finger, e.action, e.point);
    case EventType::VirtualAxis: axes_[e.name].virtualValue = e.value; return true;
    case EventType::VirtualButton: return ApplyVirtualButton(e.name, e.down);
    case EventType::FocusLost: return true;
  }
  return true;
}

std::vector<Input::Event> Input::Releases() const {
  std::vector<Event> out;
  for (const std::string& k : heldKeys_) {
    // Event::down defaults to false, which makes this a release.
    Event e{EventType::Key};
    e.name = k;
    out.push_back(e);
  }
  for (int b = 0; b < 3; ++b)
    if (mouse_[b].held) {
      Event e{EventType::MouseButton};
      e.button = b;
      // Events carry window coordinates and are flipped when applied, so the unflipped point is
      // the one to hand back.
      e.point = mouseWindowPoint_;
      out.push_back(e);
    }
  // The mouse's own finger is left out because applying the left button's release ends it in
  // ApplyMouseButton.
  for (const FingerState& f : fingers_)
    if (f.source != kMouseFinger) {
      Event e{EventType::Pointer};
      e.finger = f.source;
      e.action = PointerAction::Cancel;
      out.push_back(e);
    }
  return out;
}

// Takes `key` to be in the state keyHeld and looks up the others in heldKeys_, so callers can ask
// before committing a change. With a button bound to two held keys, asking about the release of
// one still gives true.
bool Input::KeysHold(const std::string& button, const std::string& key, bool keyHeld) const {
  for (const auto& b : bindings_.buttons()) {
    if (b.button != button) continue;
    if (b.key == key ? keyHeld : heldKeys_.count(b.key) != 0) return true;
  }
  return false;
}

// An edge is raised only on a real change, so a second key pressed for a held button gives no new
// down.
void Input::SetHeld(ButtonState& b, bool held) {
  if (held == b.held) return;
  b.held = held;
  b.changed = true;
  (held ? b.down : b.up) = true;
}

bool Input::ApplyKey(const std::string& key, bool down) {
  if ((heldKeys_.count(key) != 0) == down) return true;  // a repeat, or a stray release
  if (keysChanged_.count(key)) return false;
  // First pass only checks: one key may drive several buttons, and if any of them cannot change
  // again this frame the whole event waits, with none of them half updated.
  for (const auto& bk : bindings_.buttons()) {
    if (bk.key != key) continue;
    const ButtonState& b = buttons_[bk.button];
    const bool held = b.virtualHeld || KeysHold(bk.button, key, down);
    if (held != b.held && b.changed) return false;
  }
  for (const auto& bk : bindings_.buttons()) {
    if (bk.key != key) continue;
    ButtonState& b = buttons_[bk.button];
    // heldKeys_ still has the old state at this point; KeysHold gets the new one through its
    // arguments.
    SetHeld(b, b.virtualHeld || KeysHold(bk.button, key, down));
  }
  if (down) heldKeys_.insert(key);
  else heldKeys_.erase(key);
  keysChanged_.insert(key);
  (down ? keysDown_ : keysUp_).insert(key);
  return true;
}

bool Input::ApplyMouseButton(int button, bool down, Vector2 point) {
  if (button < 0 || button >= 3) return true;
  MouseButtonState& m = mouse_[button];
  if (m.held == down) return true;
  if (m.changed) return false;
  const bool asTouch = button == 0 && mouseAsTouch;
  if (asTouch) {
    const int idx = TouchIndex(kMouseFinger);
    // Refused before the button state is written, so that button and touch change on the same
    // frame. The result of ApplyPointer below can then be ignored.
    if (idx >= 0 && fingers_[static_cast<size_t>(idx)].changed) return false;
  }
  m.held = down;
  m.changed = true;
  (down ? m.down : m.up) = true;
  mouseWindowPoint_ = point;
  mousePosition_ = ToScreen(point);
  if (asTouch) ApplyPointer(kMouseFinger, down ? PointerAction::Down : PointerAction::Up, point);
  return true;
}

bool Input::ApplyPointer(int64_t finger, PointerAction action, Vector2 point) {
  const int idx = TouchIndex(finger);
  // Only a beginning or an end sets changed, so moves merge within a frame, while a move right
  // after the touch began waits for the next one.
  if (idx >= 0 && fingers_[static_cast<size_t>(idx)].changed) return false;
  const Vector2 p = ToScreen(point);
  if (action == PointerAction::Down) {
    if (idx >= 0) return true;  // already down
    Touch t;
    t.fingerId = FreeFingerId();
    t.position = p;
    t.phase = TouchPhase::Began;
    touches_.push_back(t);
    fingers_.push_back({finger, true});
    return true;
  }
  if (idx < 0) return true;  // moves and releases of a finger never seen down
  Touch& t = touches_[static_cast<size_t>(idx)];
  if (action != PointerAction::Cancel) {
    // Deltas add up over the frame: moves from x 100 to 110 and then 125 give 10 + 15 = 25. An Up
    // adds its last stretch too, whereas a Cancel has no real point and leaves the position alone.
    t.deltaPosition += p - t.position;
    t.position = p;
  }
  if (action == PointerAction::Move) {
    t.phase = TouchPhase::Moved;
    return true;
  }
  t.phase = action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
  fingers_[static_cast<size_t>(idx)].changed = true;
  return true;
}

bool Input::ApplyVirtualButton(const std::string& name, bool down) {
  ButtonState& b = buttons_[name];
  if (b.virtualHeld == down) return true;
  // A bound key that is still down keeps the button held when the on-screen one is released, and
  // then no up edge is raised.
  const bool held = down || KeysHold(name, "", false);
  if (held != b.held && b.changed) return false;
  b.virtualHeld = down;
  SetHeld(b, held);
  return true;
}

float Input::KeyboardAxis(const std::string& axis) const {
  float v = 0;
  for (const auto& a : bindings_.axes()) {
    if (a.axis != axis) continue;
    if (!a.positive.empty() && heldKeys_.count(a.positive)) v += 1;
    if (!a.negative.empty() && heldKeys_.count(a.negative)) v -= 1;
  }
  // Bindings of the same axis add up before the clamp: two positive keys give 2, cut to 1, and
  // opposite keys cancel to 0.
  return std::clamp(v, -1.0f, 1.0f);
}

void Input::ComputeAxes(float dt) {
  float h = KeyboardAxis(kHorizontal), v = KeyboardAxis(kVertical);
  // Two keys at once walk diagonally at the speed of one, as a joystick at its rim does.
  if (h != 0 && v != 0) {
    // Each part becomes about 0.707, giving a combined length of 1. Only the keyboard share is
    // scaled; virtual values are added later.
    h *= std::sqrt(0.5f);
    v *= std::sqrt(0.5f);
  }
  Vector2 look(0, 0);
  if (!mouseLook_) {
    // Motion made while look is off is dropped, or the view would jump when it is switched back
    // on.
    lookDelta_ = Vector2(0, 0);
  } else if (dt > 0) {
    // A rate, so that the view turns as far for a given sweep at any frame rate.
    look = Vector2(lookDelta_.x, -lookDelta_.y) * (mouseLookScale / dt);
    // Cleared only once it has been used: on a frame with dt 0 the motion is kept and counts
    // towards the next frame that has time.
    lookDelta_ = Vector2(0, 0);
  }
  for (auto& [name, a] : axes_) {
    // Sources are summed, then limited for unit-range axes: a joystick at 0.6 plus a held key at 1
    // reads 1, not 1.6.
    float value = a.virtualValue;
    if (name == kHorizontal) value += h;
    else if (name == kVertical) value += v;
    else if (name == kMouseX) value += look.x;
    else if (name == kMouseY) value += look.y;
    else value += KeyboardAxis(name);
    a.value = a.unitRange ? std::clamp(value, -1.0f, 1.0f) : value;
  }
}

// Flips y from a top-left to a bottom-left origin: at height 720, window y 100 becomes 620.
Vector2 Input::ToScreen(Vector2 windowPoint) const { return Vector2(windowPoint.x, screen_.y - windowPoint.y); }

// Gives the lowest id not in touches_: with 0 and 2 in use, the next is 1. An ended touch keeps
// its id until BeginFrame removes it.
int Input::FreeFingerId() const {
  for (int id = 0;; ++id) {
    const bool used = std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
    if (!used) return id;
  }
}

// The index is valid for both fingers_ and touches_; -1 means the source has no touch.
int Input::TouchIndex(int64_t source) const {
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].source == source) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
