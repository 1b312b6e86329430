/*
 * Builds child objects under a parent: Part makes a Group first, then gives it a size and a mesh.
 */
#include "engine/scene/ShapeBuilder.h"

#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"

namespace engine::shapes {

MeshRenderer* Part(Object* parent, const std::string& name, PrimitiveKind kind, const Vector3& position,
                   const Vector3& size, const Color& color, const Vector3& euler) {
  Object* o = Group(parent, name, position, euler);
  // The size is a local scale, so anything parented to a part is scaled with it.
  o->transform()->SetLocalScale(size);
  return o->AddComponent<MeshRenderer>(kind, color);
}

Object* Group(Object* parent, const std::string& name, const Vector3& position, const Vector3& euler) {
  Object* o = parent->world()->CreateObject(name, parent);
  o->SetLayer(parent->layer());
  o->transform()->SetLocalPosition(position);
  o->transform()->SetLocalEulerAngles(euler);
  return o;
}

Color Hex(unsigned rgb, float alpha) {
  // Each byte is shifted down, masked and divided by 255: 0xFF8000 gives 1, 0.502 and 0.
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

}  // namespace engine::shapes
