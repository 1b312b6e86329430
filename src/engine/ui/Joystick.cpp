/*
 * Turns a pointer's screen position into a stick vector no longer than 1 and passes it to Set,
 * which stores it, writes both virtual axes and shifts the knob.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Vector2 Joystick::ValueAt(const Vector2& screenPoint) const {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return {0, 0};
  const Rect r = rt->rect();
  const float radius = 0.5f * std::min(r.width(), r.height());
  if (radius <= 0) return {0, 0};
  // ScreenToLocal measures from the pivot, so taking off the rectangle's centre keeps 0,0 in the
  // middle of the base whatever its pivot.
  Vector2 v = (rt->ScreenToLocal(screenPoint) - r.center()) / radius;
  const float len = glm::length(v);
  if (len > 1) v /= len;
  // A plain cut without rescaling: with 0.08, a length of 0.07 reads 0 and 0.09 stays 0.09.
  if (len < deadZone) v = {0, 0};
  return v;
}

void Joystick::Move(const Vector2& screenPoint) { Set(ValueAt(screenPoint)); }

void Joystick::OnPointerUp(PointerEventData&) { Set({0, 0}); }

void Joystick::OnDisable() { Set({0, 0}); }

void Joystick::Set(const Vector2& v) {
  value_ = v;
  auto& input = object()->world()->System<Input>();
  input.SetVirtualAxis(horizontalAxis, v.x);
  input.SetVirtualAxis(verticalAxis, v.y);
  if (RectTransform* k = knob.get()) {
    const RectTransform* rt = GetComponent<RectTransform>();
    const float radius = rt ? 0.5f * std::min(rt->size().x, rt->size().y) : 0.0f;
    k->SetAnchoredPosition(v * radius);
  }
}

}  // namespace engine::ui
