/*
 * Describes a box by its eight world-space corners and the axis-aligned bounds around them.
 * FromLocal fills both, and the other methods only read them. The bits of a corner's index tell
 * its side on each local axis, an order that SameAs and the face table depend on.
 */
#include "engine/nav/NavBox.h"

#include <algorithm>
#include <cmath>

namespace engine {

NavBox NavBox::FromLocal(const Matrix4& localToWorld, const Vector3& center, const Vector3& size) {
  NavBox box;
  const Vector3 half = size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    // Corner 5 (binary 101) is at +x, -y, +z.
    const Vector3 local = center + Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                           (i & 4) ? half.z : -half.z);
    box.corners[i] = Vector3(localToWorld * Vector4(local, 1.0f));
  }
  // Starting from a real corner keeps the origin out of the bounds of a box that lies away from
  // it.
  box.min = box.max = box.corners[0];
  for (const Vector3& c : box.corners) {
    box.min = glm::min(box.min, c);
    box.max = glm::max(box.max, c);
  }
  return box;
}

bool NavBox::OverlapsXZ(const Vector3& lo, const Vector3& hi) const {
  // Tests the bounds, not the outline, so a turned box can overlap with only its empty bounding
  // corners. Touching edges count.
  return min.x <= hi.x && max.x >= lo.x && min.z <= hi.z && max.z >= lo.z;
}

bool NavBox::SameAs(const NavBox& other, float epsilon) const {
  // Corners are compared index by index, so a cube given a quarter turn differs although it fills
  // the same space.
  for (int i = 0; i < 8; ++i)
    if (glm::any(glm::greaterThan(glm::abs(corners[i] - other.corners[i]), Vector3(epsilon)))) return false;
  return true;
}

std::vector<float> NavBox::Footprint() const {
  // Monotone chain hull of the corners projected onto the ground plane.
  std::array<Vector2, 8> pts;
  // World z is stored as the 2D y from here on.
  for (int i = 0; i < 8; ++i) pts[i] = {corners[i].x, corners[i].z};
  std::sort(pts.begin(), pts.end(), [](const Vector2& a, const Vector2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  auto cross = [](const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // The lower pass adds at most 8 points and the upper 7, so 16 is enough.
  std::vector<Vector2> hull(16);
  int k = 0;
  // Popping on a cross product near zero drops repeated and collinear points: an upright box
  // projects its corners in pairs, and four points remain.
  for (int i = 0; i < 8; ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 1e-9f) --k;
    hull[k++] = pts[i];
  }
  // Starts at 6 because the last point already ends the lower chain; the bound `lower` keeps that
  // chain from being popped.
  for (int i = 6, lower = k + 1; i >= 0; --i) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 1e-9f) --k;
    hull[k++] = pts[i];
  }
  std::vector<float> out;
  // The last hull point repeats the first, so it is left out.
  for (int i = 0; i < k - 1; ++i) {
    out.push_back(hull[i].x);
    out.push_back(min.y);
    out.push_back(hull[i].y);
  }
  return out;
}

void NavBox::AppendTriangles(std::vector<float>& verts, std::vector<int>& tris) const {
  // Indices continue after the vertices already there, so several boxes can share one mesh.
  const int base = static_cast<int>(verts.size() / 3);
  for (const Vector3& c : corners) {
    verts.push_back(c.x);
    verts.push_back(c.y);
    verts.push_back(c.z);
  }
  // Faces as corner quads (bit 0 = +x, bit 1 = +y, bit 2 = +z).
  static const int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                   {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  Vector3 mid(0);
  for (const Vector3& c : corners) mid += c;
  mid /= 8.0f;
  for (const auto& f : kFaces) {
    for (int t = 0; t < 2; ++t) {
      // Splits the quad into a fan from f[0]: corners 0, 1, 2, then 0, 2, 3.
      int a = f[0], b = f[t + 1], c = f[t + 2];
      const Vector3 n = glm::cross(corners[b] - corners[a], corners[c] - corners[a]);
      const Vector3 centroid = (corners[a] + corners[b] + corners[c]) / 3.0f;
      if (glm::dot(n, centroid - mid) < 0) std::swap(b, c);  // a mirrored transform flips the winding
      tris.push_back(base + a);
      tris.push_back(base + b);
      tris.push_back(base + c);
    }
  }
}

}  // namespace engine
