#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value from minValue to maxValue, picked by pressing or dragging along the slider.
// Setting a value clamps it to the range (and rounds it with wholeNumbers); onValueChanged
// runs whenever the value really changes. The fill's right edge and the handle follow the
// value.
class Slider : public ComponentT<Slider, Selectable>, public IDragHandler, public IBeginDragHandler {
 public:
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;    // stretched from the start to the value
  Ref<RectTransform> handleRect;  // placed at the value
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Changing a bound clamps the value into the new range (and tells when it moved).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool whole);
  // 0 at the minimum, 1 at the maximum.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEnable() override { UpdateVisuals(); }
  void LateUpdate() override;
  void VisitRefs(RefVisitor& v) override;

  // The value at a screen point, from the slider's track.
  float ValueAt(const Vector2& screenPoint) const;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  const RectTransform* Track() const;

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool whole_ = false;
};

}  // namespace engine::ui
