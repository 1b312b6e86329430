/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel, code and leftover
 * speed. All these paths end in MoveContent, which masks the disabled axes, shifts the content and
 * then applies ClampOffset to close gaps. Drags also feed velocity_, which LateUpdate spends as a
 * glide after release; the wheel and SetNormalizedPosition reset it, so an old glide can't carry
 * the content away from where they put it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

// The content's rectangle in its parent's space, from local position and scale; rotation is not
// considered. It can be compared with the view's rectangle only while the content is a direct
// child of the viewport.
Rect ScrollRect::ContentInView() const {
  const RectTransform* c = content.get();
  if (!c) return {};
  const Vector3 p = c->transform()->localPosition();
  const Vector3 s = c->transform()->localScale();
  const Rect r = c->rect();
  return {Vector2(p.x, p.y) + r.min * Vector2(s.x, s.y), Vector2(p.x, p.y) + r.max * Vector2(s.x, s.y)};
}

// How far the content must move to close any gap at its ends; content smaller than the
// view rests at its top-left.
Vector2 ScrollRect::ClampOffset() const {
  const RectTransform* v = View();
  if (!v || !content) return {0, 0};
  const Rect view = v->rect();
  const Rect c = ContentInView();
  Vector2 off{0, 0};
  // Example for x: with a view from 0 to 100 and content from -150 to 50, the right end leaves a
  // gap, so the offset is 100 - 50 = 50 and the content ends at -100 to 100.
  if (c.width() <= view.width()) off.x = view.min.x - c.min.x;
  else if (c.min.x > view.min.x) off.x = view.min.x - c.min.x;
  else if (c.max.x < view.max.x) off.x = view.max.x - c.max.x;
  // y grows upwards, so resting at the top means aligning the max edges, where x aligns the min
  // edges.
  if (c.height() <= view.height()) off.y = view.max.y - c.max.y;
  else if (c.max.y < view.max.y) off.y = view.max.y - c.max.y;
  else if (c.min.y > view.min.y) off.y = view.min.y - c.min.y;
  return off;
}

void ScrollRect::MoveContent(const Vector2& delta) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 d{horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f};
  c->SetAnchoredPosition(c->anchoredPosition() + d);
  // Measured after the move, since ClampOffset reads the content's current place. The fix is
  // masked too, so a disabled axis is never moved, not even to close a gap.
  const Vector2 fix = ClampOffset();
  c->SetAnchoredPosition(c->anchoredPosition() + Vector2(horizontal ? fix.x : 0.0f, vertical ? fix.y : 0.0f));
}

Vector2 ScrollRect::ScreenToViewDelta(const Vector2& screenDelta) const {
  const RectTransform* v = View();
  if (!v) return screenDelta;
  const Vector3 s = v->transform()->lossyScale();
  // Divides out the view's world scale so the content keeps up with the pointer: at scale 2, 10
  // screen units become 5 view units. A scale near zero gives no movement instead of a huge one.
  return {std::abs(s.x) > 1e-6f ? screenDelta.x / s.x : 0.0f, std::abs(s.y) > 1e-6f ? screenDelta.y / s.y : 0.0f};
}

Vector2 ScrollRect::normalizedPosition() const {
  const RectTransform* v = View();
  if (!v || !content) return {0, 0};
  const Rect view = v->rect();
  const Rect c = ContentInView();
  const float hiddenX = c.width() - view.width();
  const float hiddenY = c.height() - view.height();
  // The share of the hidden length that lies before the view's min edge: view 0 to 100 and content
  // -50 to 150 give 50 / 100 = 0.5. When nothing is hidden the result is 0 for x and 1 for y,
  // matching the top-left rest position.
  return {hiddenX > 0 ? std::clamp((view.min.x - c.min.x) / hiddenX, 0.0f, 1.0f) : 0.0f,
          hiddenY > 0 ? std::clamp((view.min.y - c.min.y) / hiddenY, 0.0f, 1.0f) : 1.0f};
}

void ScrollRect::SetNormalizedPosition(const Vector2& p) {
  const RectTransform* v = View();
  if (!v || !content) return;
  const Rect view = v->rect();
  const Rect c = ContentInView();
  const float hiddenX = std::max(0.0f, c.width() - view.width());
  const float hiddenY = std::max(0.0f, c.height() - view.height());
  const float wantMinX = view.min.x - std::clamp(p.x, 0.0f, 1.0f) * hiddenX;
  const float wantMinY = view.min.y - std::clamp(p.y, 0.0f, 1.0f) * hiddenY;
  MoveContent({wantMinX - c.min.x, wantMinY - c.min.y});
  velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  velocity_ = {0, 0};
}

void ScrollRect::OnDrag(PointerEventData& e) {
  const Vector2 d = ScreenToViewDelta(e.delta);
  MoveContent(d);
  const float dt = object()->world()->time().unscaledDeltaTime;
  // Averages the new speed with the old one to smooth out uneven pointer events: from rest, two
  // steps at 500 units a second give 250, then 375. The dt check avoids dividing by zero.
  if (dt > 0) velocity_ = glm::mix(velocity_, d / dt, 0.5f);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  // Wheel up shows what is above; a horizontal-only view scrolls sideways.
  Vector2 d{-e.scrollDelta.x, -e.scrollDelta.y};
  // Here d.y is already negated, so negating it again passes the wheel's own y on as x.
  if (!vertical && horizontal && d.x == 0) d.x = -d.y;
  MoveContent(d * scrollSensitivity);
  velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  // Real time: lists keep gliding while the game is paused.
  const float dt = object()->world()->time().unscaledDeltaTime;
  if (!dragging_ && inertia && dt > 0 && glm::length(velocity_) > 1.0f) {
    MoveContent(velocity_ * dt);
    // The power of dt makes the decay independent of frame rate: at 0.135, a speed of 1000 falls
    // to about 367 after half a second, however many frames that took.
    velocity_ *= std::pow(decelerationRate, dt);
  } else if (!dragging_) {
    velocity_ = {0, 0};
    // A zero move still clamps, which closes gaps that appear when the content or the view changes
    // size.
    MoveContent({0, 0});
  }
}

}  // namespace engine::ui
