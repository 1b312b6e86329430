#pragma once
#include "engine/core/Component.h"
#include "engine/scene/RegistrySlot.h"
#include "engine/core/Math.h"

namespace engine {

class World;

// The sun: light from far away along its object's forward axis. The renderer uses the
// first enabled one on an active object.
class Light : public ComponentT<Light> {
 public:
  Color color{1.0f, 0.96f, 0.88f, 1.0f};
  float intensity = 1.0f;
  bool shadows = true;
  float shadowStrength = 0.75f;  // 0: shadows as bright as light, 1: only ambient light

  // The way the light travels (from the sun towards the scene).
  Vector3 direction() const;
  static Light* Sun(const World& world);

  void OnEnable() override;
  void OnDisable() override;

 private:
  RegistrySlot slot_;
};

}  // namespace engine
