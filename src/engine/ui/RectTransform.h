#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// The rectangle of a UI element, placed inside its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right);
// with both anchors at one point the element keeps its size, with the anchors apart it
// stretches with its parent. `sizeDelta` is how much larger than the anchor span the
// element is, `pivot` the point of the element (fractions of its own size) that its
// anchored position places, relative to the anchor point.
//
// The element's Transform carries the result: the local position is the pivot in the
// parent's units, so scale and rotation tweens on the Transform work, and on a screen
// canvas Transform::position() is the pivot in screen pixels. Moving the Transform moves
// the anchored position with it.
class RectTransform : public ComponentT<RectTransform> {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& p);
  void SetAnchors(const Vector2& min, const Vector2& max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Anchors at the corners of the parent, edges `inset` inside them.
  void StretchToParent(float inset = 0);

  // The element's size and its rectangle around the pivot, in its own units.
  Vector2 size() const;
  Rect rect() const;
  // Sets the size along x (axis 0) or y (axis 1), whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  void SetSize(const Vector2& s) {
    SetSizeWithCurrentAnchors(0, s.x);
    SetSizeWithCurrentAnchors(1, s.y);
  }

  // Corners in screen pixels (bottom-left, top-left, top-right, bottom-right) and the
  // axis-aligned rectangle around them.
  std::array<Vector2, 4> ScreenCorners() const;
  Rect ScreenRect() const;
  // Whether a screen point falls inside the (possibly rotated) rectangle.
  bool ContainsScreenPoint(const Vector2& screenPoint) const;
  // A screen point in the element's own units, relative to its pivot.
  Vector2 ScreenToLocal(const Vector2& screenPoint) const;

  // The parent's rectangle as the last layout saw it (in the parent's units).
  const Rect& parentRect() const { return parentRect_; }
  // Layout: takes the parent's rectangle and moves the Transform so that the anchored
  // position is kept.
  void ApplyParentRect(const Rect& parentRect);

 private:
  Vector2 AnchorReference(const Rect& parentRect) const;

  Rect parentRect_{};
  Vector2 reference_{0, 0};
};

}  // namespace engine::ui
