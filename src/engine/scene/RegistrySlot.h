#pragma once

namespace engine {

// A component's place in a RenderRegistry list. Copies (templates being instantiated)
// start outside every list.
struct RegistrySlot {
  int index = -1;
  RegistrySlot() = default;
  RegistrySlot(const RegistrySlot&) {}
  RegistrySlot& operator=(const RegistrySlot&) { return *this; }
};

}  // namespace engine
