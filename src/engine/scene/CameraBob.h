#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Bobs its object (a camera on a child of the head) about the place it woke at, by the
// animation state that an animator plays: a sway from side to side once a loop and a dip
// at each of the loop's two steps. States without a shape hold still. The offset eases
// towards each state's bob, so switching states never jumps the view.
//
// The bob owns its object's local position: put it on a child that nothing else moves, so
// that the head above it can pitch and crouch freely.
class CameraBob : public ComponentT<CameraBob> {
 public:
  struct Shape {
    float vertical = 0;  // units up and down, twice a loop
    float lateral = 0;   // units to each side, once a loop
  };
  // The animator whose state drives the bob; when empty, the one on this object or its parent.
  Ref<Animator> animator;
  float easeRate = 10;  // per second, how fast the offset follows the state's bob

  void SetShape(const std::string& state, Shape shape);
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void VisitRefs(RefVisitor& v) override { v(animator); }
  // The offset put on the object this frame.
  Vector3 offset() const { return applied_; }
  // The bob of a shape at a time through its loop (0..1).
  static Vector3 Evaluate(const Shape& shape, float loopTime);

 private:
  const Shape* Find(const std::string& state) const;
  Vector3 Target() const;

  std::vector<std::pair<std::string, Shape>> shapes_;
  Vector3 rest_{0};
  Vector3 applied_{0};
};

}  // namespace engine
