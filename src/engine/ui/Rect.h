/*
 * Keeps a rectangle as two corners and works out the rest from them on demand; max may lie below
 * min, which empty reports.
 */
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace engine::ui {

// An axis-aligned rectangle, y up.
struct Rect {
  Vector2 min{0, 0};
  Vector2 max{0, 0};

  static Rect FromPositionSize(const Vector2& position, const Vector2& size) { return {position, position + size}; }
  Vector2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vector2 center() const { return (min + max) * 0.5f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(const Vector2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersect(const Rect& o) const {
    Rect r{glm::max(min, o.min), glm::min(max, o.max)};
    // Rectangles that do not meet collapse to zero size: x from 0 to 2 against 5 to 8 gives 5 to
    // 2, raised to 5 to 5.
    if (r.max.x < r.min.x) r.max.x = r.min.x;
    if (r.max.y < r.min.y) r.max.y = r.min.y;
    return r;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
