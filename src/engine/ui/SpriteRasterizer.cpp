/*
 * Turns a sprite's vector shapes into RGBA bytes by testing sample points. Rasterize fills a float
 * canvas with the background, then takes the shapes in order: Inside decides for each sample of a
 * pixel, and the share of hits becomes the coverage that Blend uses. Colours stay in floats until
 * the end, so rounding to bytes happens once and not per shape.
 */
#include "engine/ui/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Twice the signed area of the triangle a, b, p: positive when p lies left of the line from a to
// b, negative on the right, zero on it.
float Cross(const Vector2& a, const Vector2& b, const Vector2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool InsideRoundedRect(const SpriteShape& s, const Vector2& p) {
  const Vector2 mn = glm::min(s.a, s.b), mx = glm::max(s.a, s.b);
  if (p.x < mn.x || p.x > mx.x || p.y < mn.y || p.y > mx.y) return false;
  // The radius is capped at half the shorter side; a larger one would make the low bound of the
  // clamp below exceed the high one.
  const float r = std::min(s.size, 0.5f * std::min(mx.x - mn.x, mx.y - mn.y));
  if (r <= 0) return true;
  // The nearest point of the rectangle shrunk by r; p is inside when within r of it. For a unit
  // box with r = 0.2, the point (0.05, 0.05) maps to (0.2, 0.2), about 0.212 away, so the corner
  // is cut there.
  const Vector2 inner = glm::clamp(p, mn + Vector2(r, r), mx - Vector2(r, r));
  return glm::length(p - inner) <= r;
}

bool InsideEllipse(const Vector2& centre, const Vector2& radii, const Vector2& p) {
  // Also guards the division below. For a ring whose band uses up a whole radius, the hole is
  // empty and the full ellipse is filled.
  if (radii.x <= 0 || radii.y <= 0) return false;
  const Vector2 d = (p - centre) / radii;
  return glm::dot(d, d) <= 1.0f;
}

struct Pixel {
  float r = 0, g = 0, b = 0, a = 0;
};

// Straight-alpha "over".
void Blend(Pixel& dst, const Color& src, float coverage) {
  const float sa = src.a * coverage;
  if (sa <= 0) return;
  const float outA = sa + dst.a * (1 - sa);
  if (outA <= 0) return;
  // Dividing by outA keeps the colour unmultiplied: white at half coverage over a clear pixel
  // gives white with alpha 0.5, and over opaque black it gives 0.5 grey with alpha 1.
  dst.r = (src.r * sa + dst.r * dst.a * (1 - sa)) / outA;
  dst.g = (src.g * sa + dst.g * dst.a * (1 - sa)) / outA;
  dst.b = (src.b * sa + dst.b * dst.a * (1 - sa)) / outA;
  dst.a = outA;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

bool SpriteRasterizer::Inside(const SpriteShape& s, const Vector2& p) {
  switch (s.kind) {
    case SpriteShape::Kind::Rect: return InsideRoundedRect(s, p);
    case SpriteShape::Kind::Ellipse: return InsideEllipse(s.a, s.b, p);
    case SpriteShape::Kind::Ring:
      return InsideEllipse(s.a, s.b, p) && !InsideEllipse(s.a, s.b - Vector2(s.size, s.size), p);
    case SpriteShape::Kind::Triangle: {
      const float d1 = Cross(s.a, s.b, p), d2 = Cross(s.b, s.c, p), d3 = Cross(s.c, s.a, p);
      const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
      // Inside means on the same side of all three edges. Accepting either sign lets the corners
      // run clockwise or anticlockwise, and zeros count as inside, so edges belong to the
      // triangle.
      return !(neg && pos);
    }
    case SpriteShape::Kind::Segment: {
      const Vector2 ab = s.b - s.a;
      const float len2 = glm::dot(ab, ab);
      // The nearest place along the segment, held between its ends, which makes the ends round.
      // With a and b equal, t is 0 and the shape is a dot of diameter `size`.
      const float t = len2 > 0 ? std::clamp(glm::dot(p - s.a, ab) / len2, 0.0f, 1.0f) : 0.0f;
      return glm::length(p - (s.a + ab * t)) <= s.size * 0.5f;
    }
  }
  return false;
}

std::vector<uint8_t> SpriteRasterizer::Rasterize(const Sprite& sprite) {
  // The output uses these clamped sizes, so a caller that pairs the bytes with the sprite's own
  // width and height must keep those within 1 to 4096.
  const int w = std::clamp(sprite.width, 1, 4096), h = std::clamp(sprite.height, 1, 4096);
  std::vector<Pixel> px(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (Pixel& p : px) Blend(p, sprite.background, 1.0f);
  constexpr int kSub = 4;
  for (const SpriteShape& shape : sprite.shapes) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        int hits = 0;
        for (int sy = 0; sy < kSub; ++sy)
          for (int sx = 0; sx < kSub; ++sx) {
            // Row 0 is the top of the picture; shapes count y from the bottom.
            const Vector2 p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSub) / static_cast<float>(w),
                            1.0f - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSub) / static_cast<float>(h)};
            hits += Inside(shape, p) ? 1 : 0;
          }
        // Hits out of 16 samples give the coverage: 8 hits blend the shape at half its alpha.
        if (hits) Blend(px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)], shape.color,
                        static_cast<float>(hits) / (kSub * kSub));
      }
    }
  }
  std::vector<uint8_t> out(px.size() * 4);
  for (size_t i = 0; i < px.size(); ++i) {
    out[4 * i] = Byte(px[i].r);
    out[4 * i + 1] = Byte(px[i].g);
    out[4 * i + 2] = Byte(px[i].b);
    out[4 * i + 3] = Byte(px[i].a);
  }
  return out;
}

}  // namespace engine::ui
