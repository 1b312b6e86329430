#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// How a child takes part in its parent's layout group.
class LayoutElement : public ComponentT<LayoutElement> {
 public:
  bool ignoreLayout = false;
  // Sizes the group gives this child; below 0 the child keeps its own size.
  float preferredWidth = -1;
  float preferredHeight = -1;
};

}  // namespace engine::ui
