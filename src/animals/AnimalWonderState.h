#pragma once
#include <cstdint>

#include "animals/AnimalBaseState.h"

namespace game {

// The pet walks its cage's wander path from the first point to the last, straight from
// point to point at its move speed, then turns as the last point faces and decides again.
// Without a path it decides again at once.
class AnimalWonderState : public AnimalBaseState {
 public:
  int32_t wayPointIndex = 0;

  // How near a point counts as reached.
  static constexpr float kReachDistance = 0.1f;

  void EnterState(AnimalStateManager& manager) override;
  void UpdateState(AnimalStateManager& manager) override;
  void ExitState(AnimalStateManager& manager) override;
};

}  // namespace game
