#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

float Canvas::ScaleFor(const Vector2& screenSize) const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(1e-4f, scaleFactor);
  const Vector2 ref = glm::max(referenceResolution, Vector2(1, 1));
  const Vector2 screen = glm::max(screenSize, Vector2(1, 1));
  // Blend in log space, so that a screen twice as wide and half as high keeps scale 1
  // at an even match.
  const float logW = std::log2(screen.x / ref.x);
  const float logH = std::log2(screen.y / ref.y);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::pow(2.0f, logW + (logH - logW) * m);
}

void Canvas::OnEnable() { UISystem::Of(*object()->world()).Register(this); }

void Canvas::OnDisable() {
  if (UISystem* ui = object()->world()->GetSystem<UISystem>()) ui->Unregister(this);
}

}  // namespace engine::ui
