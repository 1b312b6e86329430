#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace game {
class FurnitureManager;
}
#include "customers/CustomerBaseState.h"

namespace game {

// Chooses a piece of furniture at random and walks to its next stand side, or goes to the checkout decision once the list is met or every piece was visited.
class SelectFurnitureRackState : public CustomerBaseState {
 public:
  engine::Ref<FurnitureManager> selectedFurniture;
  CustomerBaseState* exitState = nullptr;
  std::vector<engine::Ref<FurnitureManager>> furnitureList;
  int lastSelectedRack = -1;
  bool stopUpdate = false;
  bool soundEnter = false;
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "SelectFurnitureRackState"; }
};

}  // namespace game
