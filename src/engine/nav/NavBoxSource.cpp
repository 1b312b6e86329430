/*
 * Registers the box with the world's NavMeshWorld while enabled, and computes its world-space form
 * from the current transform on each call.
 */
#include "engine/nav/NavBoxSource.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {

NavBox NavBoxSource::WorldBox() const {
  return NavBox::FromLocal(transform()->localToWorldMatrix(), center, size);
}

void NavBoxSource::OnEnable() { object()->world()->System<NavMeshWorld>().AddSource(this, object()->world()); }

void NavBoxSource::OnDisable() {
  // Unlike in OnEnable, the system may be absent here.
  if (auto* nav = object()->world()->GetSystem<NavMeshWorld>()) nav->RemoveSource(this);
}

}  // namespace engine
