#pragma once
#include <functional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Interpolation of the values a tweener can move. Progress may leave [0, 1] (back and
// elastic eases overshoot), so these extrapolate rather than clamp.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 TweenLerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
inline Vector3 TweenLerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Vector4 TweenLerp(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
inline Color TweenLerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Rotations turn the short way round.
inline Quaternion TweenLerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, t));
}

template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                    std::is_same_v<T, Vector4> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

// A value moving from its start (read from the getter when the tween first plays, or given
// with From) to an end value, written through the setter every frame.
template <Tweenable T>
class Tweener : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  Tweener(Getter get, Setter set, const T& end, float duration)
      : get_(std::move(get)), set_(std::move(set)), to_(end) {
    duration_ = duration > 0 ? duration : 0;
  }

  // Starts from `start` instead of the current value; `applyNow` shows it at once, so that
  // nothing flashes the old value during a delay.
  Tweener& From(const T& start, bool applyNow = true) {
    from_ = start;
    hasFrom_ = true;
    if (applyNow && TargetAlive() && set_) set_(start);
    return *this;
  }

  const T& startValue() const { return from_; }
  const T& endValue() const { return to_; }

 protected:
  void Startup() override {
    if (!hasFrom_ && get_) from_ = get_();
  }
  void Apply(float eased) override {
    if (set_) set_(TweenLerp(from_, to_, eased));
  }

 private:
  Getter get_;
  Setter set_;
  T from_{};
  T to_;
  bool hasFrom_ = false;
};

}  // namespace engine
