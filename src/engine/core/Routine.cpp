/*
 * Runs coroutines as tasks that are resumed once per frame. Start takes over a routine's frame,
 * runs it up to its first wait and keeps the task in a list; AfterUpdate then resumes each task
 * whose wait is over. A task keeps a stack of nested routines, and the innermost one is resumed;
 * when it ends, control passes straight to the routine that awaited it. Stopping only sets a flag,
 * and Compact frees the task later, when no loop or running coroutine depends on it.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine stopped by an error: ") + e.what());
  } catch (...) {
    Log::Error("routine stopped by an unknown error");
  }
  // Stops the whole task, not just this routine: FinalAwaiter sees the flag and does not go on
  // with the awaiting parent.
  if (task) task->stopRequested = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  RoutineTask* task = h.promise().task;
  // Popping the ended routine makes its parent the innermost one again. An empty stack means the
  // root has ended, so the task is finished.
  if (task && !task->stack.empty() && task->stack.back() == h) task->stack.pop_back();
  if (task && task->stack.empty()) task->finished = true;
  if (h.promise().parent && !(task && task->stopRequested)) return h.promise().parent;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  RoutineTask* task = parent.promise().task;
  child.promise().task = task;
  child.promise().parent = parent;
  // The child goes on the stack so that a wait inside it is later resumed there and not in the
  // parent. Returning its handle starts it at once.
  if (task) task->stack.push_back(child);
  return child;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineTask* t = h.promise().task;
  if (!t) return;
  RoutineScheduler* s = t->scheduler;
  // The wait is stored in the task, where Ready reads it. Waiting 0.5 s at game time 2.0 sets
  // until to 2.5.
  t->wait = kind;
  t->predicate = std::move(predicate);
  t->frame = s->frame;
  if (kind == WaitKind::GameTime) t->until = s->gameTime + seconds;
  if (kind == WaitKind::RealTime) t->until = s->realTime + seconds;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& t : tasks_) Dispose(*t);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  // Brings the clocks up to date first, since the routine may reach a timed wait during this call
  // and its deadline is counted from them.
  if (World* w = owner && owner->object() ? owner->object()->world() : nullptr) {
    gameTime = w->time().time;
    realTime = w->time().unscaledTime;
    // A scheduler made now counts from the frames completed so far. Inside a frame that is
    // one less than the running frame, so a wait made there still lasts into the next one;
    // from then on BeforeUpdate keeps the count.
    if (!frameKnown_) frame = w->time().frameCount;
    frameKnown_ = true;
  }
  auto task = std::make_unique<RoutineTask>();
  task->id = ++nextId_;
  task->owner = owner;
  task->scheduler = this;
  task->root = routine.release();
  task->root.promise().task = task.get();
  task->stack.push_back(task->root);
  RoutineTask& t = *task;
  // The task must be listed before it runs, so that Stop and StopAll can find it from inside the
  // routine. The reference t survives growth of the list because each task has its own allocation.
  tasks_.push_back(std::move(task));
  Resume(t);  // runs at once up to its first wait
  // Copied out before Compact, which may free the task.
  const RoutineHandle handle(t.id);
  if ((t.finished || t.stopRequested) && ticking_ == 0) Compact();
  return handle;
}

void RoutineScheduler::Resume(RoutineTask& t) {
  if (t.finished || t.stopRequested || t.stack.empty()) return;
  // Cleared before resuming, because the routine sets its next wait while it runs.
  t.wait = WaitKind::None;
  t.running = true;
  ++ticking_;
  t.stack.back().resume();
  --ticking_;
  t.running = false;
}

void RoutineScheduler::Dispose(RoutineTask& t) {
  if (t.root) t.root.destroy();  // frees nested routines through their owners
  t.root = {};
  t.stack.clear();
  t.finished = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  for (auto& t : tasks_)
    if (t->id == handle.id()) t->stopRequested = true;
  // Inside a tick the list must keep its positions, so removal is left to the Compact call at the
  // end of AfterUpdate.
  if (ticking_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  bool any = false;
  for (auto& t : tasks_) {
    Anchored* target = t->owner.target();
    // Tasks whose owner no longer exists are stopped along with those of the given owner.
    if (target == owner || !target) {
      t->stopRequested = true;
      any = true;
    }
  }
  if (any && ticking_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
  for (auto& t : tasks_)
    if (t->id == handle.id()) return !t->finished && !t->stopRequested;
  return false;
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                           [](auto& t) { return !t->finished && !t->stopRequested; }));
}

void RoutineScheduler::BeforeUpdate(World& world) {
  frame = world.time().frameCount + 1;  // frameCount counts completed frames
  frameKnown_ = true;
}

bool RoutineScheduler::Ready(RoutineTask& t) {
  if (t.wait == WaitKind::None) return true;
  // A wait made in frame 7 is refused while frame is 7 and is first tested in frame 8, even if its
  // time is zero.
  if (frame <= t.frame) return false;  // every wait lasts into the next frame
  switch (t.wait) {
    // The small tolerance keeps rounding in the summed clock from costing an extra frame: a
    // deadline of 2.5 is met from 2.49999 on.
    case WaitKind::GameTime: return gameTime >= t.until - 1e-5;
    case WaitKind::RealTime: return realTime >= t.until - 1e-5;
    case WaitKind::Until:
      try {
        return !t.predicate || t.predicate();
      } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an error in its condition: ") + e.what());
      } catch (...) {
        Log::Error("routine stopped by an unknown error in its condition");
      }
      // A condition that throws ends its routine, otherwise it would be called again every frame.
      t.stopRequested = true;
      return false;
    default: return true;
  }
}

void RoutineScheduler::AfterUpdate(World& world) {
  gameTime = world.time().time;
  realTime = world.time().unscaledTime;
  // The count is fixed up front: routines started during the loop are appended, have already run
  // to their first wait and are left for the next frame.
  const size_t n = tasks_.size();
  ++ticking_;
  for (size_t i = 0; i < n; ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.finished || t.stopRequested) continue;
    // Like its updates, the routines of a component being destroyed no longer run.
    Component* owner = t.owner.get();
    if (!owner || owner->destroyed() || !owner->object() || owner->object()->destroyed()) {
      t.stopRequested = true;
      continue;
    }
    if (Ready(t)) Resume(t);
  }
  --ticking_;
  Compact();
}

void RoutineScheduler::Compact() {
  // A running routine that was stopped is freed once it has suspended.
  auto dead = [](const std::unique_ptr<RoutineTask>& t) { return (t->finished || t->stopRequested) && !t->running; };
  std::vector<std::unique_ptr<RoutineTask>> doomed;
  for (auto& t : tasks_)
    if (dead(t)) doomed.push_back(std::move(t));
  // The list is whole again before any frame is destroyed, because destroying one runs the
  // destructors of its locals, which may call back into the scheduler.
  tasks_.erase(std::remove(tasks_.begin(), tasks_.end(), nullptr), tasks_.end());
  for (auto& t : doomed) Dispose(*t);
}

}  // namespace engine
