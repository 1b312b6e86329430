/*
 * Converts between Euler angles, directions and quaternions, and steps or blends numbers, angles
 * and colours. EulerAngles depends on the multiplication order used in Euler, so the two have to
 * change together.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

Quaternion Euler(float xDeg, float yDeg, float zDeg) {
  const Quaternion qy = glm::angleAxis(glm::radians(yDeg), kUp);
  const Quaternion qx = glm::angleAxis(glm::radians(xDeg), kRight);
  const Quaternion qz = glm::angleAxis(glm::radians(zDeg), kForward);
  // The rightmost factor acts first: roll, then pitch, then yaw.
  return qy * qx * qz;
}

// Brings an angle into [0, 360): -90 becomes 270. Values within 0.0001 of 360 become 0, so
// rounding noise does not show as almost a full turn.
static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f - 1e-4f) r = 0;
  return r;
}

Vector3 EulerAngles(const Quaternion& q) {
  // Decompose R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; element (row 1, col 2) = -sin(x).
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y, z;
  // Near a pitch of 90 degrees up or down, yaw and roll turn about the same axis and cannot be
  // told apart. The other branch gives the whole turn to yaw and sets roll to 0.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return Identity();
  const Vector3 f = forward / len;
  Vector3 r = glm::cross(up, f);
  // An `up` parallel to `forward` gives a zero cross product, which cannot be normalised. World Z
  // is tried instead, then a fixed right axis in case `forward` lies along Z too.
  if (glm::length(r) < 1e-6f) r = glm::cross(Vector3(0, 0, 1), f);
  if (glm::length(r) < 1e-6f) r = kRight;
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself when it is within reach prevents overshooting.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
float DeltaAngle(float current, float target) {
  // Finds the shortest signed turn: from 350 to 10 the difference is -340, and adding 360 gives
  // 20.
  float d = std::fmod(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}
Color LerpColor(const Color& a, const Color& b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine::math
