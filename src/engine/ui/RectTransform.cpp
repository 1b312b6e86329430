/*
 * Works out an element's size and place from its anchors, pivot and the parent rectangle last
 * given to ApplyParentRect, and keeps the place in the Transform's local position. The anchored
 * position is that local position less reference_, so changed anchors or pivot move the reference
 * only at the next ApplyParentRect, while size reads the anchors at once.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine::ui {

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 ps = parent.size();
  // With a parent from 0 to 800, anchors 0.25 and 0.75 and pivot 0.5, the reference is 800 * (0.25
  // + 0.5 * 0.5) = 400.
  return parent.min + ps * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector3 p = transform()->localPosition();
  return Vector2(p.x, p.y) - reference_;
}

void RectTransform::SetAnchoredPosition(const Vector2& p) {
  const Vector3& now = transform()->localPosition();
  const Vector3 want(reference_.x + p.x, reference_.y + p.y, now.z);
  // Layout groups place their children every pass: an unchanged place must not count as
  // a move, or the canvas would never be seen as settled.
  if (want != now) transform()->SetLocalPosition(want);
}

void RectTransform::StretchToParent(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-2 * inset, -2 * inset};
  SetAnchoredPosition({0, 0});
}

Vector2 RectTransform::size() const {
  // Clamped so that a sizeDelta more negative than the anchor span gives 0, not an inside-out
  // rectangle.
  return glm::max(parentRect_.size() * (anchorMax - anchorMin) + sizeDelta, Vector2(0, 0));
}

Rect RectTransform::rect() const {
  const Vector2 s = size();
  return {-pivot * s, (Vector2(1, 1) - pivot) * s};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
  const int a = std::clamp(axis, 0, 1);
  // Solves size() for sizeDelta: parent 800, anchors 0.5 apart and a wanted 300 give 300 - 400 =
  // -100.
  sizeDelta[a] = s - parentRect_.size()[a] * (anchorMax[a] - anchorMin[a]);
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
  const Rect r = rect();
  const Matrix4& m = transform()->localToWorldMatrix();
  auto toScreen = [&](float x, float y) {
    const Vector4 w = m * Vector4(x, y, 0, 1);
    return Vector2(w.x, w.y);
  };
  return {toScreen(r.min.x, r.min.y), toScreen(r.min.x, r.max.y), toScreen(r.max.x, r.max.y),
          toScreen(r.max.x, r.min.y)};
}

Rect RectTransform::ScreenRect() const {
  const auto c = ScreenCorners();
  // Starts from a real corner; starting from zero would always stretch the box to the origin.
  Rect out{c[0], c[0]};
  for (const Vector2& p : c) {
    out.min = glm::min(out.min, p);
    out.max = glm::max(out.max, p);
  }
  return out;
}

Vector2 RectTransform::ScreenToLocal(const Vector2& screenPoint) const {
  const Matrix4 inv = glm::inverse(transform()->localToWorldMatrix());
  const Vector4 l = inv * Vector4(screenPoint.x, screenPoint.y, 0, 1);
  return {l.x, l.y};
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
  // Checked first also because a zero scale leaves ScreenToLocal a matrix with no inverse.
  const Vector3 s = transform()->lossyScale();
  // A rectangle scaled to nothing (a popping button at scale 0) is not there to touch.
  if (std::abs(s.x) < 1e-6f || std::abs(s.y) < 1e-6f) return false;
  return rect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::ApplyParentRect(const Rect& parentRect) {
  parentRect_ = parentRect;
  const Vector2 ref = AnchorReference(parentRect);
  if (ref == reference_) return;
  const Vector3 p = transform()->localPosition();
  // Shifts by the change in reference, so it must run before reference_ is overwritten: from 100
  // to 150, a local x of 130 becomes 180 and the anchored x stays 30.
  transform()->SetLocalPosition({p.x + ref.x - reference_.x, p.y + ref.y - reference_.y, p.z});
  reference_ = ref;
}

}  // namespace engine::ui
