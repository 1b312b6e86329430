/*
 * Supplies the angry animation hash that the timed base class plays on entry.
 */
#include "animals/AnimalHungerState.h"

#include "animals/AnimalStateManager.h"

namespace game {

int AnimalHungerState::Animation(const AnimalStateManager& manager) const { return manager.angryAnim; }

}  // namespace game
