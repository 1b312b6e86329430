#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;

// Making tweens from game code. Each call makes a tween in the TweenManager of the target's
// world (or of the current world) and returns it for chained settings:
//
//   Tweens::Move(transform(), slot->position(), 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f);
//   Tweens::Value(this, [this] { return shown; }, [this](float v) { Show(v); }, cash, 0.35f);
//
// Transform tweens belong to their transform; value tweens belong to `owner` (give the
// component whose state the getter and setter touch; nullptr for none), and end quietly
// when it is destroyed.
class Tweens {
 public:
  static Tweener<Vector3>& Move(Transform* transform, const Vector3& to, float duration);
  static Tweener<Vector3>& LocalMove(Transform* transform, const Vector3& to, float duration);
  static Tweener<Vector3>& Scale(Transform* transform, const Vector3& to, float duration);
  static Tweener<Vector3>& Scale(Transform* transform, float to, float duration);
  // Rotations turn the short way to the end rotation (Euler angles in degrees).
  static Tweener<Quaternion>& Rotate(Transform* transform, const Quaternion& to, float duration);
  static Tweener<Quaternion>& Rotate(Transform* transform, const Vector3& eulerDegrees, float duration);
  static Tweener<Quaternion>& LocalRotate(Transform* transform, const Quaternion& to, float duration);
  static Tweener<Quaternion>& LocalRotate(Transform* transform, const Vector3& eulerDegrees, float duration);
  // `jumps` hops of height `power` on the way to `to`.
  static JumpTween& Jump(Transform* transform, const Vector3& to, float power, int jumps, float duration);
  static JumpTween& LocalJump(Transform* transform, const Vector3& to, float power, int jumps, float duration);

  // A float, vector, colour or rotation read and written through two functions.
  template <Tweenable T>
  static Tweener<T>& Value(const Anchored* owner, std::type_identity_t<std::function<T()>> get,
                           std::type_identity_t<std::function<void(const T&)>> set, const T& to,
                           float duration) {
    auto t = std::make_unique<Tweener<T>>(std::move(get), std::move(set), to, duration);
    return Make(owner, std::move(t));
  }
  // The alpha of a colour, the rest of it left as it is.
  static Tweener<float>& Fade(const Anchored* owner, std::function<engine::Color()> get,
                              std::function<void(const engine::Color&)> set, float alpha, float duration);

  static engine::Sequence& Sequence(const Anchored* owner = nullptr);
  // Runs `fn` after `seconds` (of real time with `unscaledTime`).
  static engine::Sequence& DelayedCall(const Anchored* owner, float seconds, std::function<void()> fn,
                                       bool unscaledTime = false);

  // The tweens of a target: an object's own, its transform's and its components' when the
  // target is an object. Kill returns how many were killed.
  static int Kill(const Anchored* target, bool complete = false);
  static int Complete(const Anchored* target);
  static bool IsTweening(const Anchored* target);

 private:
  template <class T>
  static T& Make(const Anchored* owner, std::unique_ptr<T> tween) {
    tween->SetSubject(owner);
    Time now;
    TweenManager& m = ManagerFor(owner, now);
    return m.Add(std::move(tween), now);
  }
  // The manager of the owner's world (or of the current one), and its clock now.
  static TweenManager& ManagerFor(const Anchored* owner, Time& now);
};

}  // namespace engine
