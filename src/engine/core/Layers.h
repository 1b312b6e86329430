#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers and their names. Layer numbers are what objects carry; names are
// registered once at start (the engine's own, then the game content's "FpsPickCam",
// "CounterProduct", ...), and code looks layers up by name.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;

  // The layer with this name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of a layer, or "" when the layer is unnamed or out of range.
  static std::string LayerToName(int layer);
  // Names a layer. A name already used by another layer moves to this one. Refused (with a
  // log line) for an index outside 0..31 or an empty name.
  static bool Register(int index, std::string_view name);
  // Back to the engine's own names only ("Default", "Ignore Raycast", "UI").
  static void ResetToDefaults();
};

// A set of layers as bits: bit n stands for layer n. Converts to and from the raw bits so
// that masks combine with the usual bit operators.
struct LayerMask {
  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t bits) : value(bits) {}
  constexpr operator uint32_t() const { return value; }

  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < Layers::kCount && ((value >> layer) & 1u) != 0;
  }
  LayerMask& operator|=(uint32_t bits) {
    value |= bits;
    return *this;
  }
  LayerMask& operator&=(uint32_t bits) {
    value &= bits;
    return *this;
  }

  static constexpr LayerMask Layer(int layer) {
    return (layer >= 0 && layer < Layers::kCount) ? LayerMask(1u << layer) : LayerMask(0u);
  }
  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  // The layers with these names; an unknown name adds nothing and is logged.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static int NameToLayer(std::string_view name) { return Layers::NameToLayer(name); }
  static std::string LayerToName(int layer) { return Layers::LayerToName(layer); }
};

}  // namespace engine
