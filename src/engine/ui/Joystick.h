#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

// The on-screen stick: pressing and dragging inside its round base moves the knob and
// sets two virtual axes of the input from -1 to 1; letting go centres both.
class Joystick : public ComponentT<Joystick>,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  Ref<RectTransform> knob;
  float deadZone = 0.08f;  // fraction of the radius that reads as 0

  const Vector2& value() const { return value_; }
  // The stick position for a screen point (the base's centre is 0,0; its rim has length 1).
  Vector2 ValueAt(const Vector2& screenPoint) const;

  void OnPointerDown(PointerEventData& e) override { Move(e.position); }
  void OnDrag(PointerEventData& e) override { Move(e.position); }
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override;
  void VisitRefs(RefVisitor& v) override { v(knob); }

 private:
  void Move(const Vector2& screenPoint);
  void Set(const Vector2& v);
  Vector2 value_{0, 0};
};

}  // namespace engine::ui
