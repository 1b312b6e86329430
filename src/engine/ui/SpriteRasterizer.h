#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// Draws a sprite into pixels: RGBA, 8 bits a channel, rows from the top, straight
// (not premultiplied) alpha, edges smoothed by 4 x 4 samples a pixel.
class SpriteRasterizer {
 public:
  static std::vector<uint8_t> Rasterize(const Sprite& sprite);
  // Whether a point (in fractions of the picture) lies inside a shape.
  static bool Inside(const SpriteShape& shape, const Vector2& p);
};

}  // namespace engine::ui
