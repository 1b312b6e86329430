/*
 * Keeps a number within two bounds and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a value through Track and ValueAt, then takes the same path as values set by code:
 * Set clamps, stores, redraws and then notifies. Changes of bounds or rounding pass the current
 * value through Set again, so it fits the new rules.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
  // NaN and infinities become the minimum. NaN in particular would pass through the clamp and
  // never compare equal in Set.
  if (!std::isfinite(v)) v = min_;
  // std::clamp needs its low bound first, and min_ may be above max_, for instance between two
  // calls that change both bounds.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (whole_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  const float next = Clamp(v);
  if (next == value_) {
    // Redrawn even for an equal value, because a bound may have moved: 5 in 0 to 10 sits at 0.5,
    // but at 0.25 once the maximum is 20.
    UpdateVisuals();
    return;
  }
  value_ = next;
  UpdateVisuals();
  // Called last, so a listener that reads the slider sees the new value. A listener that sets the
  // same value again returns early above, which ends the recursion.
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  if (!std::isfinite(v)) return;
  min_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  if (!std::isfinite(v)) return;
  max_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  whole_ = whole;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero, so an empty range counts as position 0.
  if (std::abs(max_ - min_) < 1e-12f) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f)); }

// Picks the rectangle pointer positions are measured against: the handle's parent, else the fill's
// parent, else the slider's own.
const RectTransform* Slider::Track() const {
  // The handle and fill move inside their parents' rectangles; without them, the slider's.
  if (const RectTransform* h = handleRect.get())
    if (Object* p = h->object()->parent())
      if (auto* rt = p->GetComponent<RectTransform>()) return rt;
  if (const RectTransform* f = fillRect.get())
    if (Object* p = f->object()->parent())
      if (auto* rt = p->GetComponent<RectTransform>()) return rt;
  return GetComponent<RectTransform>();
}

float Slider::ValueAt(const Vector2& screenPoint) const {
  const RectTransform* track = Track();
  if (!track) return value_;
  const Rect r = track->rect();
  const Vector2 local = track->ScreenToLocal(screenPoint);
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  const float span = r.max[axis] - r.min[axis];
  float n = span > 0 ? (local[axis] - r.min[axis]) / span : 0.0f;
  // Reversed directions count from the far end: in a RightToLeft slider from 0 to 10, a press a
  // quarter of the way from the left gives 1 - 0.25 = 0.75, so 7.5.
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1 - n;
  n = std::clamp(n, 0.0f, 1.0f);
  return min_ + (max_ - min_) * n;
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base call comes first to record the press and show its tint before listeners hear of the
  // new value.
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetValue(ValueAt(e.position));
}

void Slider::OnBeginDrag(PointerEventData& e) {
  if (IsInteractable()) SetValue(ValueAt(e.position));
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetValue(ValueAt(e.position));
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  // Picks up changes to public fields such as direction and fillRect, which have no setter to
  // trigger a redraw.
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* f = fillRect.get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    // At n = 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed. The other
    // axis stays fully stretched.
    if (reversed) mn[axis] = 1 - n;
    else mx[axis] = n;
    f->SetAnchors(mn, mx);
  }
  if (RectTransform* h = handleRect.get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    mn[axis] = mx[axis] = reversed ? 1 - n : n;
    h->SetAnchors(mn, mx);
  }
}

void Slider::VisitRefs(RefVisitor& v) {
  Selectable::VisitRefs(v);
  v(fillRect)(handleRect);
}

}  // namespace engine::ui
