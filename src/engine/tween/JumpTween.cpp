/*
 * Moves a transform along a straight line and adds one parabola per hop to y. Startup reads the
 * starting point that Apply then measures from.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

JumpTween::JumpTween(Transform* transform, const Vector3& end, float power, int jumps, float duration, bool local)
    : transform_(transform), to_(end), power_(power), jumps_(std::max(1, jumps)), local_(local) {
  duration_ = duration > 0 ? duration : 0;
  SetSubject(transform);
}

void JumpTween::Startup() { from_ = local_ ? transform_->localPosition() : transform_->position(); }

void JumpTween::Apply(float eased) {
  // Not clamped, so an overshooting ease carries the transform past the end.
  Vector3 p = from_ + (to_ - from_) * eased;
  // Height of the current hop: 0 at each landing, `power` at its middle.
  const float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(jumps_);
  const float hop = along - std::floor(along);
  // 4 * hop * (1 - hop) peaks at 1: two jumps at eased 0.25 give hop 0.5, full power.
  p.y += power_ * 4 * hop * (1 - hop);
  if (local_) transform_->SetLocalPosition(p);
  else transform_->SetPosition(p);
}

}  // namespace engine
