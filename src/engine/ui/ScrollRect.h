#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

// A view onto content larger than itself: drag or turn the wheel to move the content,
// which stays clamped so that no gap opens at its ends. The content is a child of the
// viewport, and the viewport (which clips) is the scroll view itself or a child of it.
class ScrollRect : public ComponentT<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 60.0f;  // canvas units per wheel step
  bool inertia = true;
  float decelerationRate = 0.135f;  // speed kept after one second of gliding

  // 0,0: content at its bottom-left end; 1,1: at its top-right end.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(const Vector2& p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
  const Vector2& velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void LateUpdate() override;
  void VisitRefs(RefVisitor& v) override { v(content)(viewport); }

  // Moves the content by `delta` viewport units (along the enabled axes), then clamps.
  void MoveContent(const Vector2& delta);

 private:
  RectTransform* View() const;
  Rect ContentInView() const;
  Vector2 ClampOffset() const;
  Vector2 ScreenToViewDelta(const Vector2& screenDelta) const;

  Vector2 velocity_{0, 0};
  bool dragging_ = false;
};

}  // namespace engine::ui
