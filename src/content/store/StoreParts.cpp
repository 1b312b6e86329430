/*
 * Solid and Ground draw a shape through Part, then give the same object a collider and one
 * navigation component, which blocks walking for the first and allows it for the second, while
 * Path makes only empty, numbered groups.
 */
#include "content/store/StoreParts.h"

#include "engine/core/World.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"

namespace game::store_parts {

engine::MeshRenderer* Solid(engine::Object* parent, const std::string& name, engine::PrimitiveKind kind,
                            const engine::Vector3& position, const engine::Vector3& size, const engine::Color& color,
                            const engine::Vector3& euler) {
  engine::MeshRenderer* r = Part(parent, name, kind, position, size, color, euler);
  r->object()->AddComponent<engine::BoxCollider>();
  r->object()->AddComponent<engine::NavObstacle>();
  return r;
}

engine::MeshRenderer* Ground(engine::Object* parent, const std::string& name, const engine::Vector3& position,
                             const engine::Vector3& size, const engine::Color& color) {
  engine::MeshRenderer* r = Part(parent, name, engine::PrimitiveKind::Box, position, size, color);
  r->castShadows = false;
  r->object()->AddComponent<engine::BoxCollider>();
  r->object()->AddComponent<engine::NavWalkable>();
  return r;
}

// Numbers follow the order of the list: three points give P0, P1 and P2, and an empty list gives a
// group without children. The group sits at the parent's origin, so the points are given in the
// parent's space.
engine::Object* Path(engine::Object* parent, const std::string& name, std::initializer_list<engine::Vector3> points) {
  engine::Object* path = Group(parent, name, {0, 0, 0});
  int i = 0;
  for (const engine::Vector3& p : points) {
    std::string point = "P";  // appended: "P" + a temporary string trips GCC 12's -Wrestrict
    point += std::to_string(i++);
    Group(path, point, p);
  }
  return path;
}

}  // namespace game::store_parts
