#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Fades, locks or lets clicks through a whole panel: applies to its object and everything
// below it.
class CanvasGroup : public ComponentT<CanvasGroup> {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine::ui
