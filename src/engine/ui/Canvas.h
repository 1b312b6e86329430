#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// ConstantPixelSize: one canvas unit is `scaleFactor` pixels. ScaleWithScreenSize: the
// canvas is laid out for `referenceResolution` and scaled to the screen, matching its
// width (0), its height (1) or a blend of the two.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of a UI drawn over the screen. Its object needs a RectTransform (added at the
// first layout when missing); canvases draw in ascending sortingOrder, the elements of
// one canvas in tree order, later siblings on top. A screen canvas should be a root
// object: the UI places it on the screen itself.
class Canvas : public ComponentT<Canvas> {
 public:
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1.0f;
  int sortingOrder = 0;

  // Pixels per canvas unit on a screen of `screenSize` pixels.
  float ScaleFor(const Vector2& screenSize) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
