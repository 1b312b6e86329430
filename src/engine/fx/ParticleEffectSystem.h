#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class ParticleEffect;

// Simulates every enabled ParticleEffect once per frame, after LateUpdate, in the order
// they were enabled.
class ParticleEffectSystem : public Subsystem {
 public:
  int order() const override { return 10; }  // after animation
  void AfterLateUpdate(World& world) override;
  void Add(ParticleEffect* effect);
  void Remove(ParticleEffect* effect);
  size_t count() const;

 private:
  std::vector<ParticleEffect*> effects_;
  bool stepping_ = false;
  bool holes_ = false;
};

}  // namespace engine
