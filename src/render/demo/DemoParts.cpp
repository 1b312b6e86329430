/*
 * Builds demo models as trees of objects: Group makes an empty pivot, Part a coloured primitive,
 * both placed relative to their parent and put on its layer.
 */
#include "render/demo/DemoParts.h"

#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"

namespace render::demo {

engine::MeshRenderer* Part(engine::Object* parent, const std::string& name, engine::PrimitiveKind kind,
                           const engine::Vector3& position, const engine::Vector3& size, const engine::Color& color,
                           const engine::Vector3& euler) {
  engine::Object* o = parent->world()->CreateObject(name, parent);
  o->SetLayer(parent->layer());
  o->transform()->SetLocalPosition(position);
  o->transform()->SetLocalEulerAngles(euler);
  // The size becomes the local scale, so anything parented to a part is stretched with it; a Group
  // sets no scale of its own.
  o->transform()->SetLocalScale(size);
  return o->AddComponent<engine::MeshRenderer>(kind, color);
}

engine::Object* Group(engine::Object* parent, const std::string& name, const engine::Vector3& position,
                      const engine::Vector3& euler) {
  engine::Object* o = parent->world()->CreateObject(name, parent);
  o->SetLayer(parent->layer());
  o->transform()->SetLocalPosition(position);
  o->transform()->SetLocalEulerAngles(euler);
  return o;
}

// Reads 0xRRGGBB: 0xFF8000 gives red 1, green 128 / 255 = 0.502 and blue 0.
engine::Color Hex(unsigned rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

}  // namespace render::demo
