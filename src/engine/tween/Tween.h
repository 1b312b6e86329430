#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Anchored.h"
#include "engine/tween/Ease.h"

namespace engine {

class Component;
class Object;
class Sequence;
class TweenManager;

// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// One animation run by the TweenManager: a tweener (a value moving from a start to an end
// value) or a Sequence of them. Settings are chained right after creation:
//
//   Tweens::Scale(button, 1.0f, 0.75f).SetEase(Ease::InBack).OnComplete([this] { Ready(); });
//
// A tween waits out its delay, reads its start value, then plays `loops` times (-1: for ever)
// on game time (scaled, standing still at time scale 0) or, after SetUpdate(true), on real
// time. A finished tween is killed and freed by its manager; keep a TweenHandle, never a
// Tween&, across frames. A tween whose target (SetTarget, or the transform it moves) is
// destroyed ends quietly: none of its callbacks runs again.
class Tween : public Anchored {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  ~Tween() override = default;

  // --- settings (before the tween starts) ---
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs on real (unscaled) time, on through a pause.
  Tween& SetUpdate(bool unscaledTime);
  // The object, transform or component the tween belongs to: it ends quietly when that goes.
  Tween& SetTarget(const Anchored* target);
  Tween& OnStart(Callback fn);        // after the delay, once the start value is read
  Tween& OnUpdate(Callback fn);       // each frame the value changed
  Tween& OnStepComplete(Callback fn); // at the end of each loop
  Tween& OnComplete(Callback fn);     // at the end of the last loop
  Tween& OnKill(Callback fn);         // when killed or finished (not when its target went)

  // --- control (a tween inside a sequence is controlled through its sequence) ---
  // Stops the tween; with `complete` it first jumps to its end (OnComplete runs).
  void Kill(bool complete = false);
  // Jumps to the end of the last loop (an endless tween: of the current loop), then kills.
  void Complete();
  void Pause();
  void Play();

  // --- state ---
  bool IsActive() const;
  bool IsPlaying() const { return IsActive() && !paused_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return parent_ != nullptr; }
  Ease ease() const { return ease_; }
  float delay() const { return static_cast<float>(delay_); }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  bool unscaledTime() const { return unscaledTime_; }
  // Seconds of one loop, or of all loops (infinite for endless tweens).
  double Duration(bool includeLoops = true) const;
  // Seconds played since the delay ended (0 while waiting).
  double Elapsed() const { return position_ < 0 ? 0 : position_; }
  int64_t CompletedLoops() const { return loopsDone_; }
  // The target given with SetTarget, or else what the tween writes to.
  const Anchored* target() const { return target_.ptr ? target_.ptr : subject_.ptr; }

  // Whether its target and everything it writes to still exist.
  virtual bool TargetAlive() const;
  // What the tween is tied to: nothing (a pure callback), something still there, or only
  // what has gone. A scene unload quietly ends the tweens left with nothing.
  enum class Ties { None, Alive, Gone };
  virtual Ties TiesNow() const;
  bool LeftWithNothing() const { return TiesNow() == Ties::Gone; }
  // Whether the tween (or a tween inside it) has `target` as target or writes to it, or
  // does so to a transform or component of `target` when that is an object.
  virtual bool Targets(const Anchored* target) const;

 protected:
  // Reads the start value; called once, when the tween first plays.
  virtual void Startup() {}
  // Writes the value for `eased` progress (0 at the start value, 1 at the end value).
  virtual void Apply(float /*eased*/) {}
  // Shows the tween at `local` seconds into one loop (already reversed for a yoyo's way
  // back). `restarted`: a new loop has begun from the start. `fire`: callbacks may run.
  virtual void Render(double local, bool restarted, bool fire);
  // Puts the tween back at its start before it was reached (a sequence going back over it).
  virtual void Rewind();
  // Refuses a change of settings once the tween has begun to play.
  bool Locked(const char* what) const;
  // What the tween writes to (a transform, or the owner of a value tween's functions): the
  // tween ends quietly once it is gone, whatever target it is given.
  void SetSubject(const Anchored* subject) { subject_.Set(subject); }
  bool killed() const { return killed_; }
  // Whether it was given a target or writes to something.
  bool HasTarget() const { return target_.anchor || subject_.anchor; }
  static void Call(const Callback& fn) {
    if (fn) fn();
  }

  double duration_ = 0;
  Ease ease_ = Ease::OutQuad;

 private:
  friend class TweenManager;
  friend class Sequence;
  friend class Tweens;

  // An object, transform or component a tween is tied to, watched through its anchor.
  struct Link {
    const Anchored* ptr = nullptr;
    std::shared_ptr<Anchor> anchor;
    const Object* object = nullptr;
    const Component* component = nullptr;
    void Set(const Anchored* p);
    bool Alive() const;
    bool Matches(const Anchored* p) const;
  };

  // Advances a tween that is run by the manager by `dt` seconds of its clock.
  void Tick(double dt);
  // Moves the playhead to `position` seconds after the delay (all loops). A negative
  // position means not reached yet, for a tween inside a sequence.
  void Seek(double position, bool fire);
  void RenderCycle(int64_t cycle, double local, bool restarted, bool fire);
  // Kills: with callbacks (OnKill) or quietly (the target went away).
  void Finish(bool quiet);

  double delay_ = 0;
  double delayLeft_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaledTime_ = false;

  double elapsed_ = 0;     // top-level playhead, past the delay
  double position_ = -1;   // last shown position; negative: not reached
  int64_t cycle_ = 0;      // loop shown last
  int64_t loopsDone_ = 0;
  bool startupDone_ = false;
  bool ticked_ = false;    // the manager has run it at least once
  bool complete_ = false;
  bool killed_ = false;
  bool paused_ = false;
  double createdGameTime_ = 0;
  double createdRealTime_ = 0;
  TweenManager* manager_ = nullptr;
  Sequence* parent_ = nullptr;

  Link target_;
  Link subject_;

  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine
