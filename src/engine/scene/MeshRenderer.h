#pragma once
#include "engine/core/Component.h"
#include "engine/scene/RegistrySlot.h"
#include "engine/scene/Material.h"
#include "engine/scene/Primitive.h"

namespace engine {

// Draws one primitive shape with a material at its object's transform.
// Disable the component (or deactivate the object) to hide it.
class MeshRenderer : public ComponentT<MeshRenderer> {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(PrimitiveKind k, const Color& c = Color::White()) : kind(k) { material.color = c; }

  PrimitiveKind kind = PrimitiveKind::Box;
  Material material;
  bool castShadows = true;
  // Corner radius of a rounded box in scene units (kept round whatever the object's scale).
  float roundness = 0.04f;

  // The material itself, for code written against a shared-material style.
  Material& sharedMaterial() { return material; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  RegistrySlot slot_;
};

}  // namespace engine
