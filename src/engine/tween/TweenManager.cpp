#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

TweenManager::~TweenManager() {
  // The world is going: nothing is called back.
  for (auto& t : tweens_)
    if (t) t->Finish(true);
}

void TweenManager::Adopt(std::unique_ptr<Tween> tween, const Time& now) {
  tween->manager_ = this;
  tween->createdGameTime_ = now.time;
  tween->createdRealTime_ = now.unscaledTime;
  tweens_.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenManager::Detach(Tween* tween) {
  // A tween is usually put into a sequence right after it was made: look from the back.
  for (size_t i = tweens_.size(); i-- > 0;)
    if (tweens_[i].get() == tween) {
      std::unique_ptr<Tween> out = std::move(tweens_[i]);
      return out;
    }
  return nullptr;
}

int TweenManager::Kill(const Anchored* target, bool complete) {
  int n = 0;
  const size_t count = tweens_.size();  // callbacks may add tweens; those stay
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->killed_ || !t->Targets(target)) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenManager::KillAll(bool complete) {
  int n = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->killed_) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenManager::Complete(const Anchored* target) {
  int n = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->killed_ || !t->Targets(target)) continue;
    t->Complete();
    ++n;
  }
  return n;
}

bool TweenManager::IsTweening(const Anchored* target) const {
  for (auto& t : tweens_)
    if (t && !t->killed_ && t->TargetAlive() && t->Targets(target)) return true;
  return false;
}

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t && !t->killed_ && t->TargetAlive(); }));
}

void TweenManager::AfterUpdate(World& world) {
  const Time& time = world.time();
  gameTime_ = time.time;
  realTime_ = time.unscaledTime;
  const size_t count = tweens_.size();  // tweens made by callbacks wait for the next frame
  ++ticking_;
  for (size_t i = 0; i < count; ++i)
    if (Tween* t = tweens_[i].get()) TickOne(*t, time.deltaTime, time.unscaledDeltaTime);
  --ticking_;
  Sweep(false);  // the tick has ended the tweens whose target went
}

void TweenManager::TickOne(Tween& t, double gameDt, double realDt) {
  if (t.killed_) return;
  if (!t.TargetAlive()) {
    t.Finish(true);
    return;
  }
  if (t.paused_) return;
  double dt = t.unscaledTime_ ? realDt : gameDt;
  if (!t.ticked_) {
    // Made during this frame or before it: count from the moment it was made.
    dt = t.unscaledTime_ ? realTime_ - t.createdRealTime_ : gameTime_ - t.createdGameTime_;
    t.ticked_ = true;
  }
  try {
    t.Tick(std::max(0.0, dt));
  } catch (const std::exception& e) {
    Log::Error(std::string("tween stopped by an error in its callback: ") + e.what());
    t.Finish(true);
  } catch (...) {
    Log::Error("tween stopped by an unknown error in its callback");
    t.Finish(true);
  }
}

void TweenManager::Sweep(bool checkTargets) {
  if (ticking_) return;
  if (checkTargets)
    for (auto& t : tweens_)
      if (t && !t->killed_ && !t->TargetAlive()) t->Finish(true);
  // Free outside the vector: a tween's callbacks die with it and may own other state.
  std::vector<std::unique_ptr<Tween>> dead;
  for (auto& t : tweens_)
    if (t && t->killed_) dead.push_back(std::move(t));
  tweens_.erase(std::remove(tweens_.begin(), tweens_.end(), nullptr), tweens_.end());
}

void TweenManager::OnSceneUnloaded(World&) {
  // A sequence without an owner plays on past its steps' targets; once the scene that held
  // all of them is gone its callbacks would act on a scene that is no more.
  for (auto& t : tweens_)
    if (t && !t->killed_ && t->LeftWithNothing()) t->Finish(true);
  Sweep(true);
}

}  // namespace engine
