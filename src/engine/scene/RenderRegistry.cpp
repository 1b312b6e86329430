/*
 * Fetches the render lists through the world that owns them.
 */
#include "engine/scene/RenderRegistry.h"

#include "engine/core/World.h"

namespace engine {

RenderRegistry& RenderRegistry::Of(World& world) { return world.System<RenderRegistry>(); }

}  // namespace engine
