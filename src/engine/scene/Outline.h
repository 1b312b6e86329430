#pragma once
#include "engine/core/Component.h"
#include "engine/scene/RegistrySlot.h"
#include "engine/core/Math.h"

namespace engine {

// A coloured line around the visible outline of its object and everything below it.
// Enable or disable the component to show or hide it.
class Outline : public ComponentT<Outline> {
 public:
  Color outlineColor = Color::White();
  // Thickness in pixels of a 1080-pixel-high screen (scaled with the screen).
  float outlineWidth = 4.0f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  RegistrySlot slot_;
};

}  // namespace engine
