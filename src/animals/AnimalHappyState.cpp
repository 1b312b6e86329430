/*
 * Gives the timed state its happy animation and a sound on entry.
 */
#include "animals/AnimalHappyState.h"

#include "animals/AnimalStateManager.h"
#include "app/AudioManager.h"

namespace game {

void AnimalHappyState::EnterState(AnimalStateManager& manager) {
  AnimalTimedState::EnterState(manager);
  // Without an audio manager or a clip, no sound is played.
  if (AudioManager::instance && manager.happyClip) AudioManager::instance->PlaySFXClip(manager.happyClip);
}

int AnimalHappyState::Animation(const AnimalStateManager& manager) const { return manager.happyAnim; }

}  // namespace game
