#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "customers/CustomerBaseState.h"

namespace game {

// Walks along the navigation mesh to a point (the door, a rack's stand side), then goes on to exitState.
class GoToDestinationState : public CustomerBaseState {
 public:
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Transform> destinationPoint;
  CustomerBaseState* exitState = nullptr;
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "GoToDestinationState"; }
};

}  // namespace game
