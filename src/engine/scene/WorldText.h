#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/RegistrySlot.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

// Text standing in the scene, such as the price on a price plate. It lies in its object's
// XY plane and reads left to right along +X for a viewer looking along the object's +Z
// (so it faces its object's -Z side), unless it turns to face the camera.
// The text takes the rich-text colour tags of the UI texts.
class WorldText : public ComponentT<WorldText> {
 public:
  std::string text;
  Color color = Color::White();
  // Height of one line in scene units.
  float fontSize = 0.1f;
  ui::TextAlignment alignment = ui::TextAlignment::Center();
  // Wraps at this width in scene units; 0 keeps every line whole.
  float maxWidth = 0.0f;
  // Turns to face the camera instead of keeping its object's orientation.
  bool faceCamera = false;
  bool richText = true;

  void OnEnable() override;
  void OnDisable() override;

 private:
  RegistrySlot slot_;
};

}  // namespace engine
