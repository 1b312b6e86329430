#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A box of a navigation source in world space: its eight corners and bounds.
struct NavBox {
  std::array<Vector3, 8> corners{};
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};

  // The box `center`/`size` in the space of `localToWorld`.
  static NavBox FromLocal(const Matrix4& localToWorld, const Vector3& center, const Vector3& size);

  // Whether the box reaches into the rectangle [lo, hi] seen from above.
  bool OverlapsXZ(const Vector3& lo, const Vector3& hi) const;
  bool SameAs(const NavBox& other, float epsilon = 1e-4f) const;

  // The outline seen from above as a convex polygon (x, y, z triples, y = min.y).
  std::vector<float> Footprint() const;
  // The twelve triangles of the surface, wound so that their normals point outwards.
  void AppendTriangles(std::vector<float>& verts, std::vector<int>& tris) const;
};

}  // namespace engine
