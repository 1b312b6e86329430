/*
 * Starts the sit animation once on entry, with no timer to end it.
 */
#include "animals/AnimalSitState.h"

#include "animals/AnimalStateManager.h"

namespace game {

void AnimalSitState::EnterState(AnimalStateManager& manager) { manager.PlayAnimation(manager.sitAnim); }

}  // namespace game
