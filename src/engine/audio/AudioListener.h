#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ears of the scene, usually on the player's camera: positional sources are heard from
// here. With several enabled listeners the first enabled one counts; with none, positional
// sources play flat.
class AudioListener : public ComponentT<AudioListener> {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
