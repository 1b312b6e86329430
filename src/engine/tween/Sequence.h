#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks that plays as one tween:
//
//   Tweens::Sequence()
//       .Append(Tweens::Scale(banner, 1.0f, moveTime))
//       .AppendInterval(waitTime)
//       .Append(Tweens::Scale(banner, 0.0f, moveTime))
//       .OnComplete([this] { Hide(); });
//
// A tween put into a sequence leaves its manager and is played by the sequence: its own
// delay shifts it on the timeline, its clock and controls are the sequence's, and an
// endless tween plays once. Each tween reads its start value when the playhead first
// reaches it, so consecutive moves of one transform chain. The sequence's ease (linear
// unless set) bends the whole timeline. Callbacks run when the playhead passes over them
// going forward. The timeline is fixed once the sequence has begun to play.
//
// When the target of one step is destroyed, that step ends where it stands and the rest of
// the sequence plays on: the other steps keep moving, the callbacks run, OnComplete runs
// when it completes and OnKill once when it ends. Only the sequence's own owner
// (Tweens::Sequence(owner), SetTarget) ends it quietly. Give the sequence the component
// whose state its callbacks touch as owner.
class Sequence : public Tween {
 public:
  Sequence();
  ~Sequence() override;

  // After everything added so far.
  Sequence& Append(Tween& tween);
  // At the same start as the tween or callback added last.
  Sequence& Join(Tween& tween);
  // At `seconds` from the start of the sequence.
  Sequence& Insert(float seconds, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback fn);
  Sequence& InsertCallback(float seconds, Callback fn);

  // The settings of Tween, returning the sequence so that building can go on.
  Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
  Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Self(Tween::SetLoops(loops, type)); }
  Sequence& SetUpdate(bool unscaledTime) { return Self(Tween::SetUpdate(unscaledTime)); }
  Sequence& SetTarget(const Anchored* target) { return Self(Tween::SetTarget(target)); }
  Sequence& OnStart(Callback fn) { return Self(Tween::OnStart(std::move(fn))); }
  Sequence& OnUpdate(Callback fn) { return Self(Tween::OnUpdate(std::move(fn))); }
  Sequence& OnStepComplete(Callback fn) { return Self(Tween::OnStepComplete(std::move(fn))); }
  Sequence& OnComplete(Callback fn) { return Self(Tween::OnComplete(std::move(fn))); }
  Sequence& OnKill(Callback fn) { return Self(Tween::OnKill(std::move(fn))); }

  size_t size() const { return entries_.size(); }
  bool TargetAlive() const override;
  bool Targets(const Anchored* target) const override;
  // Its owner's; without one, alive while any step's target is.
  Ties TiesNow() const override;

 protected:
  void Render(double local, bool restarted, bool fire) override;
  void Rewind() override;

 private:
  struct Entry {
    double start;
    std::unique_ptr<Tween> tween;
  };
  Sequence& Self(Tween&) { return *this; }
  // Takes `tween` over from its manager and places it at `at` seconds.
  Sequence& Place(double at, Tween& tween);
  void PlaceOwned(double at, std::unique_ptr<Tween> tween);
  void SeekEntry(Entry& e, double playhead, bool fire);

  std::vector<Entry> entries_;  // by start time, then in the order added
  double lastStart_ = 0;
  double playhead_ = 0;
};

}  // namespace engine
