/*
 * Lists the text with its world's registry while the component is enabled.
 */
#include "engine/scene/WorldText.h"

#include "engine/core/World.h"
#include "engine/scene/RenderRegistry.h"

namespace engine {

void WorldText::OnEnable() { RenderRegistry::Of(*object()->world()).texts.Add(this, slot_); }

void WorldText::OnDisable() {
  // GetSystem can give null; then there is no list to leave.
  if (auto* r = object()->world()->GetSystem<RenderRegistry>()) r->texts.Remove(slot_);
}

}  // namespace engine
