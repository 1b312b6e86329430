#include <gtest/gtest.h>

#include "render/PrimitiveMesh.h"

using namespace render;
using engine::PrimitiveKind;
using engine::Vector3;

namespace {

struct MeshCase {
  const char* name;
  PrimitiveKind kind;
  Vector3 size;
};

class PrimitiveMeshes : public ::testing::TestWithParam<MeshCase> {};

// Faces must point out of the shape (culling keeps only those), normals must be unit
// length and agree with the faces, and the shape must fill the unit cube.
TEST_P(PrimitiveMeshes, FacesPointOutwardsAndFillTheUnitCube) {
  const MeshCase c = GetParam();
  const MeshData m = PrimitiveMesh::Build(c.kind, c.size, 0.05f);
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  Vector3 lo(1e9f), hi(-1e9f);
  for (const MeshVertex& v : m.vertices) {
    EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  const float flatY = c.kind == PrimitiveKind::Plane ? 0.0f : 0.5f;
  EXPECT_NEAR(hi.x, 0.5f, 1e-3f);
  EXPECT_NEAR(lo.x, -0.5f, 1e-3f);
  EXPECT_NEAR(hi.y, flatY, 1e-3f);
  EXPECT_NEAR(hi.z, 0.5f, 1e-3f);
  // Real sizes, to judge "outward" on the shape as drawn.
  const Vector3 s = c.size;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &d = m.vertices[m.indices[i + 2]];
    const Vector3 face = glm::cross((b.position - a.position) * s, (d.position - a.position) * s);
    const Vector3 centre = (a.position + b.position + d.position) / 3.0f * s;
    if (c.kind != PrimitiveKind::Plane) {
      EXPECT_GT(glm::dot(face, centre), 0) << "triangle " << i / 3;
    }
    EXPECT_GT(glm::dot(face, a.normal / s), 0) << "triangle " << i / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshes,
                         ::testing::Values(MeshCase{"box", PrimitiveKind::Box, {1, 1, 1}},
                                           MeshCase{"rounded", PrimitiveKind::RoundedBox, {0.3f, 0.45f, 0.17f}},
                                           MeshCase{"cylinder", PrimitiveKind::Cylinder, {1, 1, 1}},
                                           MeshCase{"cone", PrimitiveKind::Cone, {1, 1, 1}},
                                           MeshCase{"sphere", PrimitiveKind::Sphere, {1, 1, 1}},
                                           MeshCase{"capsule", PrimitiveKind::Capsule, {0.4f, 1.8f, 0.4f}},
                                           MeshCase{"plane", PrimitiveKind::Plane, {1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveMesh, RoundedCornersKeepTheirSizeInSceneUnits) {
  // A long, thin board: its flat top ends one corner radius (1.5 cm) before its ends,
  // however far the unit mesh is stretched.
  const Vector3 size{2.4f, 0.04f, 0.5f};
  const MeshData m = PrimitiveMesh::RoundedBox(size, 0.015f);
  float maxFlatX = 0;
  for (const MeshVertex& v : m.vertices)
    if (v.normal.y > 0.999f) maxFlatX = std::max(maxFlatX, std::abs(v.position.x * size.x));
  EXPECT_NEAR(maxFlatX, 1.2f - 0.015f, 1e-4f);
}

TEST(PrimitiveMesh, CapsuleEndsStayRoundWhenStretched) {
  const Vector3 size{0.4f, 1.8f, 0.4f};
  const MeshData m = PrimitiveMesh::Capsule(size);
  // The straight part is the height less one width: normals there are horizontal.
  float straightTop = -1;
  for (const MeshVertex& v : m.vertices)
    if (std::abs(v.normal.y) < 1e-4f) straightTop = std::max(straightTop, v.position.y * size.y);
  EXPECT_NEAR(straightTop, (1.8f - 0.4f) / 2, 1e-3f);
}

}  // namespace
