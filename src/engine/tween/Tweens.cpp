/*
 * Builds tweens for game code and hands them to the manager of the right world. Each maker wraps
 * its reads and writes in functions and passes the tween to Make, which ties it to its owner,
 * finds the manager and clock through ManagerFor, and adds it there. Start values are not read
 * here but when the tween first plays. Kill, Complete and IsTweening look up the same world from
 * the target and do nothing when it has no manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// A null owner fails every cast, and a component without an object falls through as well, so both
// end at the current world. The result can be null, and callers must check it.
World* WorldOf(const Anchored* owner) {
  if (auto* o = dynamic_cast<const Object*>(owner)) return o->world();
  if (auto* t = dynamic_cast<const Transform*>(owner)) return t->object()->world();
  if (auto* c = dynamic_cast<const Component*>(owner))
    if (c->object()) return c->object()->world();
  return World::Current();
}

// The choice between local and world space is made now, not on each call. The function holds a raw
// pointer, which relies on Make tying the tween to the same transform: the manager ends the tween
// before ticking it once that is gone.
Tweener<Vector3>::Getter PositionGetter(Transform* t, bool local) {
  if (local) return [t] { return t->localPosition(); };
  return [t] { return t->position(); };
}

Tweener<Vector3>::Setter PositionSetter(Transform* t, bool local) {
  if (local) return [t](const Vector3& p) { t->SetLocalPosition(p); };
  return [t](const Vector3& p) { t->SetPosition(p); };
}

Tweener<Quaternion>::Getter RotationGetter(Transform* t, bool local) {
  if (local) return [t] { return t->localRotation(); };
  return [t] { return t->rotation(); };
}

Tweener<Quaternion>::Setter RotationSetter(Transform* t, bool local) {
  if (local) return [t](const Quaternion& q) { t->SetLocalRotation(q); };
  return [t](const Quaternion& q) { t->SetRotation(q); };
}

}  // namespace

TweenManager& Tweens::ManagerFor(const Anchored* owner, Time& now) {
  if (World* w = WorldOf(owner)) {
    // The clock is copied out because the manager stamps the tween with it, and the first frame
    // counts from that stamp.
    now = w->time();
    return w->System<TweenManager>();
  }
  // Without a world nothing can play; the tween is kept so that the caller's chain holds.
  Log::Error("Tweens: no world to run the tween in");
  // Static because the caller receives a reference to a tween this manager owns, which must
  // outlive the call.
  static TweenManager inert;
  now = Time{};
  return inert;
}

Tweener<Vector3>& Tweens::Move(Transform* transform, const Vector3& to, float duration) {
  return Make(transform, std::make_unique<Tweener<Vector3>>(PositionGetter(transform, false),
                                                            PositionSetter(transform, false), to, duration));
}

Tweener<Vector3>& Tweens::LocalMove(Transform* transform, const Vector3& to, float duration) {
  return Make(transform, std::make_unique<Tweener<Vector3>>(PositionGetter(transform, true),
                                                            PositionSetter(transform, true), to, duration));
}

Tweener<Vector3>& Tweens::Scale(Transform* transform, const Vector3& to, float duration) {
  return Make(transform, std::make_unique<Tweener<Vector3>>([transform] { return transform->localScale(); },
                                                            [transform](const Vector3& s) { transform->SetLocalScale(s); },
                                                            to, duration));
}

Tweener<Vector3>& Tweens::Scale(Transform* transform, float to, float duration) {
  // One number scales all axes alike: 0.5 becomes (0.5, 0.5, 0.5).
  return Scale(transform, Vector3(to), duration);
}

Tweener<Quaternion>& Tweens::Rotate(Transform* transform, const Quaternion& to, float duration) {
  return Make(transform, std::make_unique<Tweener<Quaternion>>(RotationGetter(transform, false),
                                                               RotationSetter(transform, false), to, duration));
}

Tweener<Quaternion>& Tweens::Rotate(Transform* transform, const Vector3& eulerDegrees, float duration) {
  // Only the end orientation survives the conversion, not the number of turns. From no rotation,
  // 270 degrees about an axis plays as 90 degrees the other way, and 360 does not turn at all.
  return Rotate(transform, math::Euler(eulerDegrees), duration);
}

Tweener<Quaternion>& Tweens::LocalRotate(Transform* transform, const Quaternion& to, float duration) {
  return Make(transform, std::make_unique<Tweener<Quaternion>>(RotationGetter(transform, true),
                                                               RotationSetter(transform, true), to, duration));
}

Tweener<Quaternion>& Tweens::LocalRotate(Transform* transform, const Vector3& eulerDegrees, float duration) {
  return LocalRotate(transform, math::Euler(eulerDegrees), duration);
}

JumpTween& Tweens::Jump(Transform* transform, const Vector3& to, float power, int jumps, float duration) {
  // The last argument is all that separates Jump from LocalJump.
  return Make(transform, std::make_unique<JumpTween>(transform, to, power, jumps, duration, false));
}

JumpTween& Tweens::LocalJump(Transform* transform, const Vector3& to, float power, int jumps, float duration) {
  return Make(transform, std::make_unique<JumpTween>(transform, to, power, jumps, duration, true));
}

Tweener<float>& Tweens::Fade(const Anchored* owner, std::function<engine::Color()> get,
                             std::function<void(const engine::Color&)> set, float alpha, float duration) {
  auto readAlpha = [get] { return get().a; };
  auto writeAlpha = [get, set](const float& a) {
    // The colour is read afresh on every write, so a change of red, green or blue made elsewhere
    // during the fade is kept. Storing the colour once would overwrite it. Both lambdas hold their
    // own copy of get, so state it captures by value exists twice.
    engine::Color c = get();
    c.a = a;
    set(c);
  };
  return Value<float>(owner, readAlpha, writeAlpha, alpha, duration);
}

engine::Sequence& Tweens::Sequence(const Anchored* owner) {
  // With a null owner the sequence has no subject that could end it, and it runs in the current
  // world.
  return Make(owner, std::make_unique<engine::Sequence>());
}

engine::Sequence& Tweens::DelayedCall(const Anchored* owner, float seconds, std::function<void()> fn,
                                      bool unscaledTime) {
  // The interval must come before the callback, or fn would not wait. Switching the clock last
  // loses no time, because the manager stamped both the game and the real time when the sequence
  // was added.
  return Sequence(owner).AppendInterval(seconds).AppendCallback(std::move(fn)).SetUpdate(unscaledTime);
}

int Tweens::Kill(const Anchored* target, bool complete) {
  World* w = WorldOf(target);
  auto* m = w ? w->GetSystem<TweenManager>() : nullptr;
  // Only the manager of the target's own world is asked; without a world or manager the count is
  // 0.
  return m ? m->Kill(target, complete) : 0;
}

int Tweens::Complete(const Anchored* target) {
  World* w = WorldOf(target);
  auto* m = w ? w->GetSystem<TweenManager>() : nullptr;
  // Endless tweens are counted too; they stop at the end of their current loop.
  return m ? m->Complete(target) : 0;
}

bool Tweens::IsTweening(const Anchored* target) {
  World* w = WorldOf(target);
  auto* m = w ? w->GetSystem<TweenManager>() : nullptr;
  // Paused tweens and those still in their delay count as tweening, since the manager tests only
  // that they are not killed and that their target is alive.
  return m && m->IsTweening(target);
}

}  // namespace engine
