#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavBox.h"

namespace engine {

// A box in the object's space that shapes the navigation mesh: walkable ground (NavWalkable)
// or a blocker cut out of it (NavObstacle). While enabled it is known to the world's
// NavMeshWorld, which follows its transform.
class NavBoxSource : public Component {
 public:
  NavBoxSource() = default;
  NavBoxSource(const NavBoxSource& other) : Component(other), center(other.center), size(other.size) {}

  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};

  virtual bool walkable() const = 0;
  NavBox WorldBox() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
