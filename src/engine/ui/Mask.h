#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Clips everything below its object to its object's rectangle (drawing and pointer hits);
// a scroll view's viewport has one.
class Mask : public ComponentT<Mask> {};

}  // namespace engine::ui
