/*
 * Lists enabled lights in their world's RenderRegistry, from which Sun picks one.
 */
#include "engine/scene/Light.h"

#include "engine/core/World.h"
#include "engine/scene/RenderRegistry.h"

#include "engine/core/World.h"

namespace engine {

Vector3 Light::direction() const { return glm::normalize(transform()->forward()); }

Light* Light::Sun(const World& world) {
  const auto* r = world.GetSystem<RenderRegistry>();
  // The front of the registry's list wins; null when the world has no registry or the list is
  // empty.
  return r && !r->lights.items().empty() ? r->lights.items().front() : nullptr;
}

void Light::OnEnable() { RenderRegistry::Of(*object()->world()).lights.Add(this, slot_); }

void Light::OnDisable() {
  if (auto* r = object()->world()->GetSystem<RenderRegistry>()) r->lights.Remove(slot_);
}

}  // namespace engine
