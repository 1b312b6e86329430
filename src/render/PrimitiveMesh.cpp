/*
 * Generates vertices and indices for the primitive shapes, centred on the origin and fitted to a
 * unit cube that the model matrix scales up. Each shape adds vertices to a Builder, joins them by
 * index and takes the finished mesh out. Rounded boxes and capsules are first shaped at their real
 * size and then squeezed into the unit cube, so that scaling restores their round parts.
 */
#include "render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

namespace render {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265f;

// Collects one mesh. Shapes may list corners in either direction, because Triangle settles the
// winding from the normals; those must therefore point outwards.
class Builder {
 public:
  uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
    // The normal may have any length except zero, which cannot be normalised.
    data_.vertices.push_back({p, glm::normalize(n), uv});
    return static_cast<uint32_t>(data_.vertices.size() - 1);
  }
  // Winds the triangle to face along its vertices' normals.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = data_.vertices;
    // Triangles that collapse to a line (at the poles of round shapes) draw nothing.
    const float eps = 1e-6f;
    if (glm::length(v[b].position - v[a].position) < eps || glm::length(v[c].position - v[a].position) < eps ||
        glm::length(v[c].position - v[b].position) < eps)
      return;
    const Vector3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    const Vector3 n = v[a].normal + v[b].normal + v[c].normal;
    // A negative dot product means the corners run the wrong way round for the summed normals, and
    // swapping two of them reverses the face.
    if (glm::dot(face, n) < 0) std::swap(b, c);
    data_.indices.insert(data_.indices.end(), {a, b, c});
  }
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A grid of rows x cols quads from vertex `first`, row-major with cols + 1 per row.
  void Grid(uint32_t first, int rows, int cols) {
    const uint32_t stride = static_cast<uint32_t>(cols + 1);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        // With 2 columns the stride is 3, so the first cell of row 1 has i = 3 and joins vertices
        // 3, 4, 7 and 6.
        const uint32_t i = first + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
        Quad(i, i + 1, i + stride + 1, i + stride);
      }
  }
  MeshData Take() { return std::move(data_); }
  MeshData& data() { return data_; }

 private:
  MeshData data_;
};

// Moves a mesh built at `size` into the unit cube; normals follow so that the model
// matrix's scale turns them back.
void NormaliseToUnit(MeshData& m, const Vector3& size) {
  // The lower limit avoids dividing by zero on a flat axis.
  const Vector3 s = glm::max(size, Vector3(1e-5f));
  for (MeshVertex& v : m.vertices) {
    v.position /= s;
    // Normals transform by the inverse of the scale, so they are multiplied by it here. For size
    // (2, 1, 1) a normal along (1, 1, 0) is stored along (2, 1, 0), and dividing by the scale
    // gives (1, 1, 0) again.
    v.normal = glm::normalize(v.normal * s);
  }
}

// A ring of vertices round the y axis at height y, radius r, with the given normals.
void Ring(Builder& b, int segments, float y, float r, float normalY, float v, float normalScale = 1.0f) {
  // Runs to `segments` inclusive: the last vertex repeats the first position with u = 1, so the
  // texture does not run backwards across the last segment.
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const Vector3 dir{std::cos(a), 0, std::sin(a)};
    b.Vertex(dir * r + Vector3(0, y, 0), dir * normalScale + Vector3(0, normalY, 0),
             {static_cast<float>(i) / static_cast<float>(segments), v});
  }
}

// A cap has its own rim vertices instead of sharing the side's, because their normals point
// straight up or down and give a sharp edge.
void Cap(Builder& b, int segments, float y, float r, float facing) {
  const uint32_t centre = b.Vertex({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
  const uint32_t first = static_cast<uint32_t>(b.data().vertices.size());
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    b.Vertex({std::cos(a) * r, y, std::sin(a) * r}, {0, facing, 0}, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int i = 0; i < segments; ++i) b.Triangle(centre, first + static_cast<uint32_t>(i), first + static_cast<uint32_t>(i + 1));
}

}  // namespace

MeshData PrimitiveMesh::Build(engine::PrimitiveKind kind, const Vector3& size, float roundness) {
  // Only RoundedBox and Capsule use `size`. MeshCache::KeyFor keeps sizes apart by DependsOnSize,
  // so a shape that starts to use it has to be covered there too, or different sizes would share
  // one mesh.
  switch (kind) {
    case engine::PrimitiveKind::Box: return Box();
    case engine::PrimitiveKind::RoundedBox: return RoundedBox(size, roundness);
    case engine::PrimitiveKind::Cylinder: return Cylinder();
    case engine::PrimitiveKind::Sphere: return Sphere();
    case engine::PrimitiveKind::Capsule: return Capsule(size);
    case engine::PrimitiveKind::Cone: return Cone();
    case engine::PrimitiveKind::Plane: return Plane();
  }
  return Box();
}

MeshData PrimitiveMesh::Box() {
  Builder b;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      Vector3 n{0, 0, 0};
      n[axis] = sign;
      // The other two axes in cyclic order: for axis 1 (y), u is 2 (z) and v is 0 (x). Each face
      // gets four vertices of its own, which keeps its normals flat.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const uint32_t first = static_cast<uint32_t>(b.data().vertices.size());
      for (int k = 0; k < 4; ++k) {
        Vector3 p = n * 0.5f;
        const float cu = (k == 1 || k == 2) ? 0.5f : -0.5f, cv = (k >= 2) ? 0.5f : -0.5f;
        p[u] = cu;
        p[v] = cv;
        b.Vertex(p, n, {cu + 0.5f, cv + 0.5f});
      }
      b.Quad(first, first + 1, first + 2, first + 3);
    }
  return b.Take();
}

MeshData PrimitiveMesh::RoundedBox(const Vector3& size, float radius) {
  const Vector3 half = glm::max(size, Vector3(1e-4f)) * 0.5f;
  // Staying just under half the shortest side leaves an inner box with some extent on each axis.
  const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}) * 0.999f);
  // With no radius the inner box below would reach the surface and leave a zero vector to
  // normalise. Box is already of unit size, so it needs no scaling down.
  if (r <= 1e-5f) return Box();
  // Coordinates along one axis: the rounded band at each end, nothing in the flat middle.
  // Small radii need few steps to look round (a centimetre is a bevel): stock on shelves
  // comes in thousands.
  const int kSteps = r < 0.015f ? 1 : r < 0.04f ? 2 : 3;
  // For h = 0.5, r = 0.1 and 2 steps this gives -0.5, -0.471, -0.4, 0.4, 0.471, 0.5. The second
  // loop counts down so that the values keep rising, as Grid's neighbouring cells need.
  auto coords = [&](float h) {
    std::vector<float> c;
    for (int j = 0; j <= kSteps; ++j) c.push_back(-(h - r) - r * std::cos(0.5f * kPi * static_cast<float>(j) / kSteps));
    for (int j = kSteps; j >= 0; --j) c.push_back((h - r) + r * std::cos(0.5f * kPi * static_cast<float>(j) / kSteps));
    return c;
  };
  Builder b;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const std::vector<float> cu = coords(half[u]), cv = coords(half[v]);
      const uint32_t first = static_cast<uint32_t>(b.data().vertices.size());
      for (float pv : cv)
        for (float pu : cu) {
          Vector3 p;
          p[axis] = sign * half[axis];
          p[u] = pu;
          p[v] = pv;
          // The nearest point of the inner box is the centre of the rounding. On the flat part the
          // offset runs along the face's axis and the vertex stays put; at a corner it is diagonal
          // and pulls the vertex in to distance r.
          const Vector3 inner = glm::clamp(p, -(half - Vector3(r)), half - Vector3(r));
          const Vector3 n = glm::normalize(p - inner);
          b.Vertex(inner + n * r, n, {pu / size[u] + 0.5f, pv / size[v] + 0.5f});
        }
      b.Grid(first, static_cast<int>(cv.size()) - 1, static_cast<int>(cu.size()) - 1);
    }
  MeshData m = b.Take();
  NormaliseToUnit(m, size);
  return m;
}

MeshData PrimitiveMesh::Cylinder(int segments) {
  Builder b;
  const uint32_t bottom = static_cast<uint32_t>(b.data().vertices.size());
  Ring(b, segments, -0.5f, 0.5f, 0, 0);
  const uint32_t top = static_cast<uint32_t>(b.data().vertices.size());
  Ring(b, segments, 0.5f, 0.5f, 0, 1);
  for (int i = 0; i < segments; ++i)
    b.Quad(bottom + static_cast<uint32_t>(i), bottom + static_cast<uint32_t>(i + 1), top + static_cast<uint32_t>(i + 1),
           top + static_cast<uint32_t>(i));
  Cap(b, segments, 0.5f, 0.5f, 1);
  Cap(b, segments, -0.5f, 0.5f, -1);
  return b.Take();
}

MeshData PrimitiveMesh::Cone(int segments) {
  Builder b;
  // Side normals lean up by the slope: radius 0.5 over height 1.
  const uint32_t base = static_cast<uint32_t>(b.data().vertices.size());
  Ring(b, segments, -0.5f, 0.5f, 0.5f, 0);
  const uint32_t apex = static_cast<uint32_t>(b.data().vertices.size());
  // The tip is a whole ring of radius 0, so each side triangle has a tip vertex with a normal for
  // its own direction instead of one shared by all.
  Ring(b, segments, 0.5f, 0.0f, 0.5f, 1);
  for (int i = 0; i < segments; ++i)
    b.Triangle(base + static_cast<uint32_t>(i), base + static_cast<uint32_t>(i + 1), apex + static_cast<uint32_t>(i));
  Cap(b, segments, -0.5f, 0.5f, -1);
  return b.Take();
}

MeshData PrimitiveMesh::Sphere(int segments, int rings) {
  Builder b;
  for (int r = 0; r <= rings; ++r) {
    // Runs from -90 degrees at the bottom pole to 90 at the top. The pole rows are single points
    // repeated, and Triangle drops the empty halves of their quads.
    const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings) - kPi / 2;
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const Vector3 n{std::cos(phi) * std::cos(a), std::sin(phi), std::cos(phi) * std::sin(a)};
      b.Vertex(n * 0.5f, n, {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rings)});
    }
  }
  b.Grid(0, rings, segments);
  return b.Take();
}

MeshData PrimitiveMesh::Capsule(const Vector3& size, int segments, int ringsPerCap) {
  const Vector3 s = glm::max(size, Vector3(1e-4f));
  // Round ends as wide as the capsule (in scene units), the straight part between them.
  const float radius = std::min({s.x, s.z, s.y}) * 0.5f;
  // Size (0.4, 1, 0.4) gives radius 0.2 and a straight part of 0.6. A capsule lower than it is
  // wide takes its radius from the height and has no straight part.
  const float straight = std::max(0.0f, s.y - 2 * radius);
  Builder b;
  int rows = 0;
  // Both half spheres include their equator row, and the grid cells between those two rows form
  // the straight wall. When there is no straight part the rows coincide and Triangle skips the
  // cells.
  for (int cap = 0; cap < 2; ++cap)
    for (int r = 0; r <= ringsPerCap; ++r) {
      const float t = static_cast<float>(r) / static_cast<float>(ringsPerCap);
      const float phi = cap == 0 ? -kPi / 2 + t * kPi / 2 : t * kPi / 2;
      const float centreY = cap == 0 ? -straight / 2 : straight / 2;
      for (int i = 0; i <= segments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 n{std::cos(phi) * std::cos(a), std::sin(phi), std::cos(phi) * std::sin(a)};
        const Vector3 p = n * radius + Vector3(0, centreY, 0);
        // The radius comes from the shortest side, so x and z are stretched to the real widths:
        // for size (0.6, 1, 0.4) x grows by 1.5 and reaches 0.3.
        b.Vertex({p.x * s.x / (2 * radius), p.y, p.z * s.z / (2 * radius)}, n,
                 {static_cast<float>(i) / static_cast<float>(segments), p.y / s.y + 0.5f});
      }
      ++rows;
    }
  b.Grid(0, rows - 1, segments);
  MeshData m = b.Take();
  // Uses the limited size the vertices were built from, so the result fills the unit cube even
  // when `size` has a zero.
  NormaliseToUnit(m, s);
  return m;
}

MeshData PrimitiveMesh::Plane() {
  Builder b;
  const Vector3 up{0, 1, 0};
  const uint32_t a = b.Vertex({-0.5f, 0, -0.5f}, up, {0, 0});
  const uint32_t c = b.Vertex({0.5f, 0, -0.5f}, up, {1, 0});
  const uint32_t d = b.Vertex({0.5f, 0, 0.5f}, up, {1, 1});
  const uint32_t e = b.Vertex({-0.5f, 0, 0.5f}, up, {0, 1});
  // This order would face down; Triangle turns both halves to follow `up`, so the plane has a
  // front only from above.
  b.Quad(a, c, d, e);
  return b.Take();
}

}  // namespace render
