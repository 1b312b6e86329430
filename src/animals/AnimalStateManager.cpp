/*
 * Runs a pet's behaviour by passing each frame to the current state object, which calls back here
 * to play animations, read the frame time or switch state. The state objects are members of the
 * manager, so a switch only moves a pointer and allocates nothing.
 */
#include "animals/AnimalStateManager.h"

#include "animals/AnimalHealth.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

AnimalStateManager::AnimalStateManager(const AnimalStateManager& other)
    : ComponentT(other),
      health(other.health),
      animator(other.animator),
      moveSpeed(other.moveSpeed),
      wonderPointsList(other.wonderPointsList),
      barkClip(other.barkClip),
      happyClip(other.happyClip),
      hungryClip(other.hungryClip) {
  // The initializer list skips the hash fields, which would otherwise stay 0, and leaves
  // currentState null, as the source's pointer aims at a state inside the source.
  ComputeHashes();
}

void AnimalStateManager::ComputeHashes() {
  idleAnim = engine::Animator::StringToHash(kIdle);
  walkAnim = engine::Animator::StringToHash(kWalk);
  lieAnim = engine::Animator::StringToHash(kLie);
  sitAnim = engine::Animator::StringToHash(kSit);
  sleepAnim = engine::Animator::StringToHash(kSleep);
  angryAnim = engine::Animator::StringToHash(kAngry);
  happyAnim = engine::Animator::StringToHash(kHappy);
}

void AnimalStateManager::Awake() {
  if (!health) health = GetComponent<AnimalHealth>();
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void AnimalStateManager::ChangeState(AnimalBaseState& newState) {
  // Set before entering, because EnterState may switch again: a wander without points moves
  // straight on to the decision state, and a later assignment would undo that.
  currentState = &newState;
  newState.EnterState(*this);
}

void AnimalStateManager::PlayAnimation(int stateHash) {
  if (engine::Animator* a = animator.get()) a->CrossFade(stateHash, 0.25f);
}

float AnimalStateManager::DeltaTime() const { return object()->world()->time().deltaTime; }

void AnimalStateManager::Update() {
  if (currentState) currentState->UpdateState(*this);
}

void AnimalStateManager::VisitRefs(engine::RefVisitor& v) {
  v(health)(animator);
  for (auto& point : wonderPointsList) v(point);
}

}  // namespace game
