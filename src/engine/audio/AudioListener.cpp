/*
 * Registers a listener with its world's audio system while it is enabled, and takes it out again
 * when it is disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

void AudioListener::OnEnable() {
  if (object()) object()->world()->System<AudioSystem>().Add(this);
}

void AudioListener::OnDisable() {
  if (!object()) return;
  if (auto* s = object()->world()->GetSystem<AudioSystem>()) s->Remove(this);
}

}  // namespace engine
