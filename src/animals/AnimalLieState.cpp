/*
 * Supplies the lie animation hash that the timed base class plays on entry.
 */
#include "animals/AnimalLieState.h"

#include "animals/AnimalStateManager.h"

namespace game {

int AnimalLieState::Animation(const AnimalStateManager& manager) const { return manager.lieAnim; }

}  // namespace game
