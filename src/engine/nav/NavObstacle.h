#pragma once
#include "engine/nav/NavBoxSource.h"

namespace engine {

// A blocker (wall, counter, furniture): the ground under the box, widened by the agent
// radius, is cut out of the navigation mesh. Anything hanging lower than an agent's height
// above the floor blocks it as well.
class NavObstacle : public ComponentT<NavObstacle, NavBoxSource> {
 public:
  bool walkable() const override { return false; }
};

}  // namespace engine
