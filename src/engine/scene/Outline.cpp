/*
 * Lists the outline in its world's RenderRegistry on enabling and removes it through slot_ on
 * disabling.
 */
#include "engine/scene/Outline.h"

#include "engine/core/World.h"
#include "engine/scene/RenderRegistry.h"

namespace engine {

void Outline::OnEnable() { RenderRegistry::Of(*object()->world()).outlines.Add(this, slot_); }

void Outline::OnDisable() {
  if (auto* r = object()->world()->GetSystem<RenderRegistry>()) r->outlines.Remove(slot_);
}

}  // namespace engine
