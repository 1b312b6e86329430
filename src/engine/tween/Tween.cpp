/*
 * Turns elapsed time into values and callbacks for one animation. Tick uses up the delay and adds
 * the rest of the frame to the playhead, Seek splits that position into a loop and a time within
 * it, and RenderCycle and Render turn this into eased progress for Apply. A user callback may kill
 * the tween at any point, so killed_ is tested again after calls that can run one. Finish only
 * marks the tween as killed; the manager that owns it frees it later.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/tween/Sequence.h"

namespace engine {

namespace {
// Positions this close to a loop boundary count as on it, so that frame times summed in
// floating point land on the ends of loops.
constexpr double kSnap = 1e-6;
}  // namespace

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (Locked("SetDelay")) return *this;
  delay_ = std::max(0.0f, seconds);
  delayLeft_ = delay_;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (Locked("SetLoops")) return *this;
  // Any negative count becomes -1, which means endless, and 0 becomes 1.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  unscaledTime_ = unscaledTime;
  return *this;
}

Tween& Tween::SetTarget(const Anchored* target) {
  target_.Set(target);
  return *this;
}

// The casts run once, while p is known to exist. A component or transform also records its object,
// so Matches finds the tween by that object too.
void Tween::Link::Set(const Anchored* p) {
  ptr = p;
  anchor = p ? p->anchor() : nullptr;
  object = nullptr;
  component = nullptr;
  if (auto* o = dynamic_cast<const Object*>(p)) {
    object = o;
  } else if (auto* t = dynamic_cast<const Transform*>(p)) {
    object = t->object();
  } else if (auto* c = dynamic_cast<const Component*>(p)) {
    component = c;
    object = c->object();
  }
}

bool Tween::Link::Matches(const Anchored* p) const { return p && (ptr == p || object == p); }

// An empty link counts as alive, so a tween tied to nothing keeps running. The anchor must be
// tested first, because object and component may dangle once it is dead.
bool Tween::Link::Alive() const {
  if (!anchor) return true;
  if (!anchor->alive) return false;
  // Being destroyed counts as gone: the object is freed at the end of the frame.
  if (object && object->destroyed()) return false;
  return !(component && component->destroyed());
}

Tween& Tween::OnStart(Callback fn) {
  onStart_ = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(Callback fn) {
  onUpdate_ = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(Callback fn) {
  onStepComplete_ = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(Callback fn) {
  onComplete_ = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(Callback fn) {
  onKill_ = std::move(fn);
  return *this;
}

bool Tween::Locked(const char* what) const {
  if (!ticked_ && !parent_) return false;
  Log::Warning(std::string("tween: ") + what + " ignored, the tween is already playing or in a sequence");
  return true;
}

bool Tween::IsActive() const { return !killed_ && (!parent_ || parent_->IsActive()); }

// Three loops of 2 s give 6. Endless tweens give infinity, so the end tests in Seek never succeed
// for them.
double Tween::Duration(bool includeLoops) const {
  if (!includeLoops || loops_ == 1) return duration_;
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return duration_ * loops_;
}

bool Tween::TargetAlive() const { return target_.Alive() && subject_.Alive(); }

Tween::Ties Tween::TiesNow() const {
  if (!HasTarget()) return Ties::None;
  return TargetAlive() ? Ties::Alive : Ties::Gone;
}

bool Tween::Targets(const Anchored* target) const { return target_.Matches(target) || subject_.Matches(target); }

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (parent_) {
    Log::Warning("tween: Kill ignored on a tween inside a sequence; kill the sequence");
    return;
  }
  if (!TargetAlive()) {
    Finish(true);  // its target went since the last frame: nothing to call back
    return;
  }
  if (complete && !complete_) {
    Complete();
    return;
  }
  Finish(false);
}

void Tween::Complete() {
  if (killed_) return;
  if (parent_) {
    Log::Warning("tween: Complete ignored on a tween inside a sequence; complete the sequence");
    return;
  }
  if (!TargetAlive()) {
    Finish(true);
    return;
  }
  delayLeft_ = 0;
  ticked_ = true;
  if (!complete_) {
    // Seek reads the start value if the tween was still waiting, and runs onComplete_ itself when
    // the total is finite.
    if (loops_ >= 0) {
      Seek(Duration(), true);
    } else {
      // An endless tween ends where its current loop ends.
      const double end = position_ < 0 ? duration_ : static_cast<double>(cycle_ + 1) * duration_;
      Seek(end, true);
      complete_ = true;
      if (!killed_) Call(onComplete_);
    }
  }
  Finish(false);
}

void Tween::Pause() {
  paused_ = true;
  ticked_ = true;  // a paused first frame must not count the time since creation
}

void Tween::Play() { paused_ = false; }

void Tween::Finish(bool quiet) {
  if (killed_) return;
  // Set before onKill_ runs, so a Kill made from that callback returns at once.
  killed_ = true;
  KillAnchor();
  if (!quiet) Call(onKill_);
}

void Tween::Tick(double dt) {
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 1e-7) return;
    // The overshoot is played, not lost: with 0.010 s of delay left and a frame of 0.016 s, the
    // tween starts 0.006 s in.
    dt = std::max(0.0, -delayLeft_);
    delayLeft_ = 0;
  }
  elapsed_ += dt;
  Seek(elapsed_, true);
  // Seek only sets complete_. Killing here leaves a tween that is moved by Seek alone able to go
  // back.
  if (complete_ && !killed_) Finish(false);
}

void Tween::Seek(double pos, bool fire) {
  if (pos < 0) {
    // startupDone_ stays set, so playing again reuses the start value already read.
    if (position_ >= 0 && startupDone_) Rewind();
    position_ = -1;
    cycle_ = 0;
    loopsDone_ = 0;
    complete_ = false;
    return;
  }
  if (!startupDone_) {
    startupDone_ = true;
    Startup();
    if (fire) Call(onStart_);
    if (killed_) return;
  }
  const double total = Duration();
  if (pos >= total - kSnap * std::max(1.0, duration_)) pos = total;
  // An unmoved playhead writes nothing and fires nothing. The first call still passes, as
  // position_ starts at -1.
  if (pos == position_) return;

  const double prev = position_;
  int64_t cycle = 0;
  int64_t done = 0;
  double local = 0;
  if (duration_ <= 0) {
    // Without a length all finite loops end at once, and an endless tween counts one.
    done = loops_ < 0 ? 1 : loops_;
  } else {
    // Loops completed and the time into the current one; pos >= 0, so a cast floors.
    const double n = pos / duration_;
    done = static_cast<int64_t>(n + kSnap);
    double frac = n - static_cast<double>(done);
    if (frac < kSnap) frac = 0;
    // With 2 s loops, position 4 gives done 2 but cycle 1 at local 2, the end of the second loop;
    // position 5 gives cycle 2 at local 1.
    const bool onBoundary = frac == 0 && done > 0;  // a boundary ends its loop
    cycle = onBoundary ? done - 1 : done;
    local = onBoundary ? duration_ : std::clamp(frac * duration_, 0.0, duration_);
    if (loops_ > 0 && cycle >= loops_) {
      cycle = loops_ - 1;
      local = duration_;
    }
    if (loops_ > 0) done = std::min<int64_t>(done, loops_);
  }
  // A frame that crosses into a new loop first shows the end of the one it left.
  if (prev >= 0 && cycle > cycle_) {
    RenderCycle(cycle_, duration_, false, fire);
    if (killed_) return;
  }
  RenderCycle(cycle, local, prev >= 0 && cycle != cycle_, fire);
  if (killed_) return;
  position_ = pos;
  cycle_ = cycle;
  const int64_t prevDone = loopsDone_;
  loopsDone_ = done;
  const bool reachedEnd = pos >= total && prev < total;
  if (reachedEnd) complete_ = true;
  if (!fire) return;
  Call(onUpdate_);
  // Fires once per loop passed, even for loops a long frame skipped without rendering: going from
  // 1 to 3 done calls it twice.
  for (int64_t i = prevDone; i < done && !killed_; ++i) Call(onStepComplete_);
  if (reachedEnd && !killed_) Call(onComplete_);
}

void Tween::RenderCycle(int64_t cycle, double local, bool restarted, bool fire) {
  // Time is mirrored before easing, so the way back retraces the same curve: 0.5 s into an odd 2 s
  // loop renders 1.5.
  const bool back = loopType_ == LoopType::Yoyo && (cycle % 2) == 1;
  Render(back ? duration_ - local : local, restarted && loopType_ == LoopType::Restart, fire);
}

void Tween::Render(double local, bool /*restarted*/, bool /*fire*/) {
  // A zero length would divide by zero, so it shows the end value directly.
  Apply(duration_ > 0 ? Evaluate(ease_, static_cast<float>(local / duration_)) : 1.0f);
}

void Tween::Rewind() { Apply(Evaluate(ease_, 0)); }

}  // namespace engine
