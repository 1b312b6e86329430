#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// A callback on a sequence's timeline: it runs when the playhead reaches it.
class CallbackTween : public Tween {
 public:
  explicit CallbackTween(Callback fn) : fn_(std::move(fn)) {}

 protected:
  void Render(double, bool, bool fire) override {
    if (fire) Call(fn_);
  }
  void Rewind() override {}

 private:
  Callback fn_;
};
}  // namespace

Sequence::Sequence() { ease_ = Ease::Linear; }

Sequence::~Sequence() = default;

Sequence& Sequence::Append(Tween& tween) { return Place(duration_, tween); }

Sequence& Sequence::Join(Tween& tween) { return Place(lastStart_, tween); }

Sequence& Sequence::Insert(float seconds, Tween& tween) { return Place(std::max(0.0f, seconds), tween); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (Locked("AppendInterval")) return *this;
  lastStart_ = duration_;
  duration_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
  if (Locked("AppendCallback")) return *this;
  PlaceOwned(duration_, std::make_unique<CallbackTween>(std::move(fn)));
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, Callback fn) {
  if (Locked("InsertCallback")) return *this;
  PlaceOwned(std::max(0.0f, seconds), std::make_unique<CallbackTween>(std::move(fn)));
  return *this;
}

Sequence& Sequence::Place(double at, Tween& tween) {
  if (Locked("adding to a sequence")) return *this;
  if (&tween == this || tween.parent_ || tween.ticked_ || tween.killed_) {
    Log::Error("Sequence: a tween can join one sequence, before it plays and not into itself");
    return *this;
  }
  std::unique_ptr<Tween> owned = tween.manager_ ? tween.manager_->Detach(&tween) : nullptr;
  if (!owned) {
    Log::Error("Sequence: the tween is not held by a tween manager");
    return *this;
  }
  if (owned->loops_ < 0) {
    Log::Warning("Sequence: an endless tween inside a sequence plays once");
    owned->loops_ = 1;
  }
  PlaceOwned(at, std::move(owned));
  return *this;
}

void Sequence::PlaceOwned(double at, std::unique_ptr<Tween> tween) {
  // The tween's own delay moves it along the timeline.
  const double start = at + tween->delay_;
  tween->delay_ = tween->delayLeft_ = 0;
  tween->parent_ = this;
  tween->manager_ = nullptr;
  lastStart_ = at;
  duration_ = std::max(duration_, start + tween->Duration());
  auto pos = std::upper_bound(entries_.begin(), entries_.end(), start,
                              [](double s, const Entry& e) { return s < e.start; });
  entries_.insert(pos, Entry{start, std::move(tween)});
}

bool Sequence::TargetAlive() const {
  // Only the sequence's own owner ends it: a step whose target went drops out and the
  // others (and the callbacks) play on.
  return Tween::TargetAlive();
}

Tween::Ties Sequence::TiesNow() const {
  if (HasTarget()) return Tween::TiesNow();
  Ties ties = Ties::None;
  for (auto& e : entries_) {
    const Ties step = e.tween->TiesNow();
    if (step == Ties::Alive) return Ties::Alive;
    if (step == Ties::Gone) ties = Ties::Gone;
  }
  return ties;
}

bool Sequence::Targets(const Anchored* target) const {
  if (Tween::Targets(target)) return true;
  // A step whose target went no longer names it (a new object may sit at its address).
  for (auto& e : entries_)
    if (e.tween->TargetAlive() && e.tween->Targets(target)) return true;
  return false;
}

void Sequence::Render(double local, bool restarted, bool fire) {
  // Linear keeps the playhead in double precision, so that steps land exactly on their ends.
  double p = local;
  if (ease_ != Ease::Linear && duration_ > 0)
    p = duration_ * std::clamp(Evaluate(ease_, static_cast<float>(local / duration_)), 0.0f, 1.0f);
  if (restarted) Rewind();
  const bool forward = p >= playhead_;
  playhead_ = p;
  if (forward) {
    for (size_t i = 0; i < entries_.size() && !killed(); ++i) SeekEntry(entries_[i], p, fire);
  } else {
    for (size_t i = entries_.size(); i-- > 0 && !killed();) SeekEntry(entries_[i], p, fire);
  }
}

void Sequence::SeekEntry(Entry& e, double playhead, bool fire) {
  double rel = playhead - e.start;
  if (rel < 0 && rel > -1e-7) rel = 0;  // summed frame times falling a hair short of a step
  // The step of a target that went (this frame or before) ends quietly where it stood.
  if (!e.tween->TargetAlive()) return;
  e.tween->Seek(rel, fire);
}

void Sequence::Rewind() {
  for (size_t i = entries_.size(); i-- > 0;)
    if (entries_[i].tween->TargetAlive()) entries_[i].tween->Seek(-1, false);
  playhead_ = 0;
}

}  // namespace engine
