#pragma once
#include "engine/nav/NavBoxSource.h"

namespace engine {

// Walkable ground for navigation agents (the shop floor, the sidewalk): the top of the box
// becomes part of the navigation mesh.
class NavWalkable : public ComponentT<NavWalkable, NavBoxSource> {
 public:
  bool walkable() const override { return true; }
};

}  // namespace engine
