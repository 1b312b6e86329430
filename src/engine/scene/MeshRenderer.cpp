/*
 * Lists the renderer in its world's RenderRegistry while enabled; slot_ ties the Add to its
 * Remove.
 */
#include "engine/scene/MeshRenderer.h"

#include "engine/core/World.h"
#include "engine/scene/RenderRegistry.h"

namespace engine {

void MeshRenderer::OnEnable() { RenderRegistry::Of(*object()->world()).renderers.Add(this, slot_); }

void MeshRenderer::OnDisable() {
  if (auto* r = object()->world()->GetSystem<RenderRegistry>()) r->renderers.Remove(slot_);
}

}  // namespace engine
