/*
 * Steps the registered particle effects once per frame, leaving null slots for those removed
 * during the pass and closing the gaps when it ends.
 */
#include "engine/fx/ParticleEffectSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/fx/ParticleEffect.h"

namespace engine {

void ParticleEffectSystem::Add(ParticleEffect* effect) {
  if (std::find(effects_.begin(), effects_.end(), effect) == effects_.end()) effects_.push_back(effect);
}

void ParticleEffectSystem::Remove(ParticleEffect* effect) {
  auto it = std::find(effects_.begin(), effects_.end(), effect);
  if (it == effects_.end()) return;
  // A finished effect may disable its own object while the list is being stepped.
  if (stepping_) {
    *it = nullptr;
    // Erasing now would shift later effects down one slot under the running loop.
    holes_ = true;
  } else {
    effects_.erase(it);
  }
}

size_t ParticleEffectSystem::count() const {
  return static_cast<size_t>(std::count_if(effects_.begin(), effects_.end(), [](ParticleEffect* e) { return e; }));
}

void ParticleEffectSystem::AfterLateUpdate(World& world) {
  const Time& time = world.time();
  stepping_ = true;
  // Fixing the count and reading slots by index lets Simulate add effects even if the list
  // reallocates; a new one is first stepped next frame.
  const size_t n = effects_.size();
  for (size_t i = 0; i < n; ++i)
    if (ParticleEffect* e = effects_[i]) e->Simulate(e->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
  stepping_ = false;
  if (holes_) {
    effects_.erase(std::remove(effects_.begin(), effects_.end(), nullptr), effects_.end());
    holes_ = false;
  }
}

}  // namespace engine
