/*
 * Keeps a list of enabled animators and steps them by index each frame, with scaled or unscaled
 * time as each one asks. Removal during a step only blanks the entry; the list is compacted once
 * the step ends.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace engine {

void AnimationSystem::Add(Animator* animator) {
  // A second Add is ignored, so no animator advances twice in a frame.
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
  auto it = std::find(animators_.begin(), animators_.end(), animator);
  if (it == animators_.end()) return;
  // Event handlers may disable animators while the list is being stepped.
  if (stepping_) {
    *it = nullptr;
    // Erasing here would shift later entries down and the loop would skip one.
    holes_ = true;
  } else {
    animators_.erase(it);
  }
}

size_t AnimationSystem::count() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::AfterLateUpdate(World& world) {
  const Time& time = world.time();
  stepping_ = true;
  const size_t n = animators_.size();  // animators enabled during the step start next frame
  for (size_t i = 0; i < n; ++i)
    if (Animator* a = animators_[i]) a->Advance(a->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
  stepping_ = false;
  if (holes_) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    holes_ = false;
  }
}

}  // namespace engine
