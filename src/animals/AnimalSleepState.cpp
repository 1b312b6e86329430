/*
 * Supplies the sleep animation hash that the timed base class plays on entry.
 */
#include "animals/AnimalSleepState.h"

#include "animals/AnimalStateManager.h"

namespace game {

int AnimalSleepState::Animation(const AnimalStateManager& manager) const { return manager.sleepAnim; }

}  // namespace game
