/*
 * Moves the pet along the manager's points, one step or one index change per frame, and returns to
 * the decision state after the last point.
 */
#include "animals/AnimalWonderState.h"

#include <glm/geometric.hpp>

#include "animals/AnimalStateManager.h"
#include "engine/core/Transform.h"

namespace game {

void AnimalWonderState::EnterState(AnimalStateManager& manager) {
  if (manager.wonderPointsList.empty()) {
    ExitState(manager);
    return;
  }
  wayPointIndex = 0;
  manager.PlayAnimation(manager.walkAnim);
}

void AnimalWonderState::UpdateState(AnimalStateManager& manager) {
  const auto& points = manager.wonderPointsList;
  // Checked each frame because the list is public and may have been replaced by a shorter one
  // during the walk.
  if (wayPointIndex >= static_cast<int32_t>(points.size())) {
    ExitState(manager);
    return;
  }
  engine::Transform* self = manager.transform();
  engine::Transform* point = points[wayPointIndex].get();
  // A point whose cage has gone is skipped.
  if (!point || glm::distance(self->position(), point->position()) < kReachDistance) {
    ++wayPointIndex;
    if (wayPointIndex >= static_cast<int32_t>(points.size())) {
      // The last point may be gone, in which case the pet keeps its heading.
      if (engine::Transform* last = points.back().get()) self->SetRotation(last->rotation());
      ExitState(manager);
    }
    return;
  }
  const engine::Vector3 from = self->position();
  const engine::Vector3 to = point->position();
  const engine::Vector3 offset = to - from;
  const float step = manager.moveSpeed * manager.DeltaTime();
  const float distance = glm::length(offset);
  // Landing on the point when the step would pass it prevents overshoot. With a step of 0.02 and a
  // distance of 0.5, the pet covers 4% of the offset.
  self->SetPosition(distance <= step ? to : from + offset * (step / distance));
  // Turned about the upright only: a path that climbs a little must not tip the pet over.
  const engine::Vector3 flat{offset.x, 0, offset.z};
  // A purely vertical offset has no heading, and normalizing its zero length would give an invalid
  // rotation.
  if (glm::length(flat) > 1e-5f) self->SetRotation(engine::math::LookRotation(glm::normalize(flat)));
}

void AnimalWonderState::ExitState(AnimalStateManager& manager) { manager.ChangeState(manager.decisionState); }

}  // namespace game
