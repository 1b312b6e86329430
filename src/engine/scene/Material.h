#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// How a surface looks. Colours are authored in sRGB, as a designer picks them.
struct Material {
  Color color = Color::White();
  // A picture from the sprite registry, repeated over the surface; empty for none.
  std::string texture;
  Vector2 textureScale{1, 1};
  Vector2 textureOffset{0, 0};
  // Light the surface gives off by itself (black for none), added to its lit colour.
  Color emission = Color::Black();
  // 0 is chalk, 1 is polished: the size and strength of the sun's highlight.
  float smoothness = 0.2f;

  // Named texture slots, as game scripts address them ("_MainTex" is the main texture).
  void SetTextureOffset(const std::string& slot, const Vector2& offset) {
    if (slot == "_MainTex" || slot.empty()) textureOffset = offset;
  }
  Vector2 GetTextureOffset(const std::string& slot) const {
    return (slot == "_MainTex" || slot.empty()) ? textureOffset : Vector2{0, 0};
  }
  bool transparent() const { return color.a < 0.999f; }
};

}  // namespace engine
