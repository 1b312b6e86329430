#pragma once
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

// Runs every tween of a world once per frame, after the updates and the routines. Game code
// makes tweens through Tweens (Tweens.h), which finds this system of the target's world.
//
// A tween made during a frame before this system runs (in an Update, a routine, a button
// handler) plays from the moment it was made: its first frame counts only the time since.
// Tweens made by tween callbacks first play next frame. Killed and finished tweens are
// freed after the frame's tween update, so a Tween& stays usable within the frame that
// made it.
class TweenManager : public Subsystem {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager() override;

  int order() const override { return -50; }  // after the routines (-100)

  // Takes a new tween; `now` is the world's clock at this moment.
  template <class T>
  T& Add(std::unique_ptr<T> tween, const Time& now) {
    T& ref = *tween;
    Adopt(std::move(tween), now);
    return ref;
  }
  // Hands a tween that has not played yet over to a sequence.
  std::unique_ptr<Tween> Detach(Tween* tween);

  // Kills the tweens of `target` (see Tween::Targets); returns how many.
  int Kill(const Anchored* target, bool complete = false);
  int KillAll(bool complete = false);
  int Complete(const Anchored* target);
  bool IsTweening(const Anchored* target) const;
  // Tweens playing or waiting (sequences count as one).
  size_t activeCount() const;

  void AfterUpdate(World& world) override;
  void OnSceneUnloaded(World& world) override;

 private:
  void Adopt(std::unique_ptr<Tween> tween, const Time& now);
  void TickOne(Tween& t, double gameDt, double realDt);
  // Frees killed tweens, and quietly ends those whose target has gone.
  void Sweep(bool checkTargets);

  std::vector<std::unique_ptr<Tween>> tweens_;
  double gameTime_ = 0;
  double realTime_ = 0;
  int ticking_ = 0;
};

}  // namespace engine
