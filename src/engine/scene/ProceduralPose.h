#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

// Poses a simple rig from an animation state: a walking, running, sitting or sleeping
// character or pet, a happy or angry pet, a box lid opening or closing. The rig parts are objects below this one
// named "LegL", "LegR", "ArmL", "ArmR", "Head", "Tail", "Body", the four legs of a pet
// "LegFL", "LegFR", "LegBL", "LegBR", and box lids "Lid", "LidF", "LidB", "LidL", "LidR".
// Each part's origin is its joint (hip, shoulder, neck, hinge); the pose turns it away from
// the rotation it had when the pose first ran.
//
// The state comes from the animator on the same object when there is one (its current
// state and normalised time, blended with the state it fades from), else from `state` and
// `normalizedTime` as set by code (advanced by the pose itself when `advanceTime`).
class ProceduralPose : public ComponentT<ProceduralPose> {
 public:
  std::string state = "Idle";
  float normalizedTime = 0.0f;  // 0..1 through the state; whole loops are ignored
  // Seconds per loop for states that the pose advances itself when no animator drives it.
  float loopSeconds = 1.0f;
  bool advanceTime = true;

  void LateUpdate() override;
  // Sets every rig part for `stateName` at `time` (0..1, fractions of a loop).
  void Apply(const std::string& stateName, float time);
  // The pose part way (`weight` 0..1) from one state at its time to another at its time,
  // as during an animator's cross-fade.
  void Blend(const std::string& stateName, float time, const std::string& fromState, float fromTime, float weight);

  // How far a part is turned from its rest rotation by a state at a time, in degrees
  // about its own x, y and z axes (exposed for tests of the pose table).
  static Vector3 PartAngles(const std::string& part, const std::string& stateName, float time);

 private:
  struct Part {
    std::string name;
    Ref<Transform> transform;
    Quaternion rest{1, 0, 0, 0};
  };
  void FindParts();
  void Collect(Transform* t);

  std::vector<Part> parts_;
  bool found_ = false;
};

}  // namespace engine
