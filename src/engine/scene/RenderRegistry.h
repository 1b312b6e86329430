#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/scene/RegistrySlot.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class NavigationMarker;
class Outline;
class World;
class WorldText;

// Everything the renderer draws, kept up to date by the components themselves: each one
// joins its list when it is enabled on an active object and leaves it when disabled or
// destroyed, so that a frame never searches the whole scene.
class RenderRegistry : public Subsystem {
 public:
  template <class T>
  class List {
   public:
    void Add(T* item, RegistrySlot& slot) {
      if (slot.index >= 0) return;
      slot.index = static_cast<int>(items_.size());
      items_.push_back(item);
      slots_.push_back(&slot);
    }
    void Remove(RegistrySlot& slot) {
      const int i = slot.index;
      if (i < 0 || i >= static_cast<int>(items_.size()) || slots_[static_cast<std::size_t>(i)] != &slot) return;
      const std::size_t last = items_.size() - 1;
      items_[static_cast<std::size_t>(i)] = items_[last];
      slots_[static_cast<std::size_t>(i)] = slots_[last];
      slots_[static_cast<std::size_t>(i)]->index = i;
      items_.pop_back();
      slots_.pop_back();
      slot.index = -1;
    }
    const std::vector<T*>& items() const { return items_; }

   private:
    std::vector<T*> items_;
    std::vector<RegistrySlot*> slots_;
  };

  static RenderRegistry& Of(World& world);

  List<MeshRenderer> renderers;
  List<Outline> outlines;
  List<WorldText> texts;
  List<NavigationMarker> markers;
  List<Camera> cameras;
  List<Light> lights;
};

}  // namespace engine
