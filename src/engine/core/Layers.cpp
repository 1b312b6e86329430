/*
 * Keeps one table of 32 names indexed by layer number and searches it for lookups by name. An
 * empty string marks an unnamed layer, so empty names are refused both in lookups and in
 * registration. GetMask turns names into bits through the same lookup.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/platform/Log.h"

namespace engine {

namespace {

using NameTable = std::array<std::string, Layers::kCount>;

NameTable DefaultNames() {
  NameTable names;
  names[Layers::kDefault] = "Default";
  names[Layers::kIgnoreRaycast] = "Ignore Raycast";
  names[Layers::kUI] = "UI";
  return names;
}

// Layer names are settings of the whole game, shared by every world.
NameTable& Names() {
  // Built on first use, so it is ready even for a call made during static initialisation.
  static NameTable names = DefaultNames();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Without this test an empty name would match the first unnamed layer.
  if (name.empty()) return -1;
  const NameTable& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

bool Layers::Register(int index, std::string_view name) {
  if (index < 0 || index >= kCount || name.empty()) {
    Log::Warning("Layer " + std::to_string(index) + " '" + std::string(name) + "' not registered");
    return false;
  }
  NameTable& names = Names();
  const int previous = NameToLayer(name);
  // Keeps a name on one layer only: registering "UI" at 8 clears layer 5. Any name that layer 8
  // had is replaced.
  if (previous >= 0 && previous != index) names[static_cast<size_t>(previous)].clear();
  names[static_cast<size_t>(index)] = std::string(name);
  return true;
}

void Layers::ResetToDefaults() { Names() = DefaultNames(); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view n : names) {
    const int layer = Layers::NameToLayer(n);
    if (layer < 0) {
      Log::Warning("Layer '" + std::string(n) + "' is not registered");
      continue;
    }
    // "Default" and "UI" give 1 | 32 = 33.
    mask |= 1u << layer;
  }
  return mask;
}

}  // namespace engine
