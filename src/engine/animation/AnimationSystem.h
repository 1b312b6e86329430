#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class Animator;

// Advances every enabled Animator once per frame, after LateUpdate, in the order they were
// enabled.
class AnimationSystem : public Subsystem {
 public:
  void AfterLateUpdate(World& world) override;
  void Add(Animator* animator);
  void Remove(Animator* animator);
  size_t count() const;

 private:
  std::vector<Animator*> animators_;
  bool stepping_ = false;
  bool holes_ = false;
};

}  // namespace engine
