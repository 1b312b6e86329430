/*
 * Works out which part of an image shows for its fill settings, as a polygon in fractions of the
 * rectangle. Straight fills give a smaller rectangle; radial fills give a fan around the centre
 * that follows the square's edge.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// The point where a ray from the centre of the unit square at `angle` (radians,
// counter-clockwise from +x) leaves the square.
Vector2 EdgePoint(float angle) {
  const Vector2 d{std::cos(angle), std::sin(angle)};
  // Stretches the direction until its larger component reaches 0.5. At 45 degrees both are 0.707,
  // so t is 0.707 and the point is the corner (1, 1).
  const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
  return Vector2(0.5f, 0.5f) + d * t;
}

float StartAngle(FillOrigin origin) {
  constexpr float kPi = 3.14159265f;
  switch (origin) {
    case FillOrigin::Bottom: return -kPi / 2;
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return kPi / 2;
    case FillOrigin::Left: return kPi;
  }
  return 0;
}

std::vector<Vector2> Radial(float amount, FillOrigin origin, bool clockwise) {
  constexpr float kTau = 6.28318531f;
  const float start = StartAngle(origin);
  const float sweep = amount * kTau * (clockwise ? -1.0f : 1.0f);
  std::vector<Vector2> fan{{0.5f, 0.5f}, EdgePoint(start)};
  // Corners of the square lie at 45 + k*90 degrees; every corner passed is a vertex.
  const float step = kTau / 4;
  const float dir = clockwise ? -1.0f : 1.0f;
  // Finds the first corner in the direction of travel. From the bottom, -90 degrees, clockwise
  // gives -135 and counter-clockwise -45.
  float next = std::floor((start - kTau / 8) / step) * step + kTau / 8;
  if (!clockwise) next = std::ceil((start - kTau / 8) / step) * step + kTau / 8;
  if (std::abs(next - start) < 1e-6f) next += dir * step;
  // A corner that coincides with the end is left to the final point, so it isn't added twice.
  while ((next - start) * dir < std::abs(sweep) - 1e-6f) {
    fan.push_back(EdgePoint(next));
    next += dir * step;
  }
  fan.push_back(EdgePoint(start + sweep));
  return fan;
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

std::vector<Vector2> Image::FillPolygon() const {
  // Clamped again because fillAmount is public and can be set without SetFillAmount.
  const float a = type == ImageType::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
  if (a <= 0) return {};
  if (type != ImageType::Filled || a >= 1.0f) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  switch (fillMethod) {
    case FillMethod::Horizontal:
      if (fillOrigin == FillOrigin::Right) return {{1 - a, 0}, {1, 0}, {1, 1}, {1 - a, 1}};
      return {{0, 0}, {a, 0}, {a, 1}, {0, 1}};
    case FillMethod::Vertical:
      if (fillOrigin == FillOrigin::Top) return {{0, 1 - a}, {1, 1 - a}, {1, 1}, {0, 1}};
      return {{0, 0}, {1, 0}, {1, a}, {0, a}};
    case FillMethod::Radial360: return Radial(a, fillOrigin, fillClockwise);
  }
  return {};
}

}  // namespace engine::ui
