#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Moves a transform to a point in `jumps` hops of height `power` above the straight line
// from the start. The path is fixed when the jump starts (each hop a parabola); the ease sets
// the pace along it.
class JumpTween : public Tween {
 public:
  JumpTween(Transform* transform, const Vector3& end, float power, int jumps, float duration, bool local);

 protected:
  void Startup() override;
  void Apply(float eased) override;

 private:
  Transform* transform_;
  Vector3 from_{0, 0, 0};
  Vector3 to_;
  float power_;
  int jumps_;
  bool local_;
};

}  // namespace engine
