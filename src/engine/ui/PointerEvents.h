#pragma once
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace engine::ui {

// One pointer (the mouse or one finger) as the UI sees it during an event.
struct PointerEventData {
  int pointerId = 0;           // -1 is the mouse, fingers count from 0
  Vector2 position{0, 0};      // screen pixels, bottom-left origin
  Vector2 delta{0, 0};         // moved since the last event of this pointer
  Vector2 pressPosition{0, 0}; // where it went down
  Vector2 scrollDelta{0, 0};   // wheel steps (y > 0: away from the player)
  Object* pressed = nullptr;   // the object that took the press
  bool dragging = false;
  // A handler sets this to stop the event going to handlers further up.
  bool used = false;
};

// Interfaces a component implements to hear pointer events on its object (or on an
// object below it that has no handler of its own).
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Down and up on the same object, without a drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
// A drag starts when a pressed pointer has moved past the drag threshold.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace engine::ui
