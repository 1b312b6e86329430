#pragma once
#include <vector>

#include "animals/AnimalDecisionNextSate.h"
#include "animals/AnimalHealth.h"
#include "animals/AnimalHappyState.h"
#include "animals/AnimalHungerState.h"
#include "animals/AnimalLieState.h"
#include "animals/AnimalSitState.h"
#include "animals/AnimalSleepState.h"
#include "animals/AnimalWonderState.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// A pet's behaviour: a small state machine on the root of every pet item, next to its
// AnimalHealth. Nothing runs until someone switches it:
//   - placed in a cage or restored into one: set wonderPointsList to the cage's wander
//     points, then ChangeState(decisionState); the pet idles, decides, wanders, lies down,
//     sleeps and shows happy or angry (hungry) by itself from then on;
//   - put into a delivery box or onto the checkout counter: ChangeState(sitState), and it
//     sits until switched again;
//   - handed to a customer: ChangeState(happyState).
// The states play the animator states "Idle", "Walk", "Lie", "Sit", "Sleep", "Angry" and
// "Happy". The wander moves this object's own transform straight between the points.
//
//   auto* pet = item->GetComponent<AnimalStateManager>();
//   pet->wonderPointsList = cagePoints;
//   pet->ChangeState(pet->decisionState);
class AnimalStateManager : public engine::ComponentT<AnimalStateManager> {
 public:
  AnimalStateManager() { ComputeHashes(); }
  // A copy keeps the authored fields and starts with fresh states and no current state.
  AnimalStateManager(const AnimalStateManager& other);
  AnimalStateManager& operator=(const AnimalStateManager&) = delete;

  engine::Ref<AnimalHealth> health;
  engine::Ref<engine::Animator> animator;
  float moveSpeed = 1;
  std::vector<engine::Ref<engine::Transform>> wonderPointsList;
  engine::AudioClipPtr barkClip, happyClip, hungryClip;
  int idleAnim = 0, walkAnim = 0, lieAnim = 0, sitAnim = 0, sleepAnim = 0, angryAnim = 0, happyAnim = 0;

  AnimalBaseState* currentState = nullptr;
  AnimalSitState sitState;
  AnimalLieState lieState;
  AnimalWonderState wonderState;
  AnimalDecisionNextSate decisionState;
  AnimalSleepState sleepState;
  AnimalHappyState happyState;
  AnimalHungerState angryState;  // the hungry mood, shown with "Angry"

  // Makes `newState` current and enters it. The state left is not told: timed states
  // hand over themselves.
  void ChangeState(AnimalBaseState& newState);
  // Cross-fades the animator to the state of that hash, when there is an animator.
  void PlayAnimation(int stateHash);
  // The frame time of the world the pet lives in.
  float DeltaTime() const;

  // The animation state names the animator must hold.
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kWalk = "Walk";
  static constexpr const char* kLie = "Lie";
  static constexpr const char* kSit = "Sit";
  static constexpr const char* kSleep = "Sleep";
  static constexpr const char* kAngry = "Angry";
  static constexpr const char* kHappy = "Happy";

  void Awake() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  void ComputeHashes();
};

}  // namespace game
