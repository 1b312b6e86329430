#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineTask;

// A timed routine: a coroutine that waits between its steps.
//
//   Routine Blink(Light* l) {
//     while (true) { l->on = !l->on; co_await Wait(0.5f); }
//   }
//   StartCoroutine(Blink(light));
//
// Awaiting another routine (`co_await Other();`) runs it to its end first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> parent;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool valid() const { return static_cast<bool>(handle_); }

  // Nested routine: starts at once, the awaiting routine goes on when it ends.
  struct Awaiter {
    Handle child;
    bool await_ready() noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}
  };
  Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

 private:
  Handle handle_;
};

// Identifies a started routine, for StopCoroutine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  bool valid() const { return id_ != 0; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  uint64_t id_ = 0;
};

enum class WaitKind { None, GameTime, RealTime, NextFrame, Until };

// Awaitables. Each suspends at least until the next frame.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() noexcept {}
};
// Seconds of game time (stands still while the time scale is 0).
inline WaitAwaiter Wait(double seconds) { return {WaitKind::GameTime, seconds, {}}; }
// Seconds of real time (runs on while the game is paused).
inline WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::RealTime, seconds, {}}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Checked once per frame, after the updates.
//
// g++ 12 destroys a temporary made inside a co_await expression twice, so a predicate that
// owns anything (captures a string, a Ref, a std::function by value) must be named before
// it is awaited: `auto ready = [ref] {...}; co_await WaitUntil(ready);`. Lambdas that
// capture only references, pointers or plain values may be written in place.
template <class F>
WaitAwaiter WaitUntil(F&& predicate) {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_reference_t<F>>,
                "name this predicate before awaiting it (g++ 12 destroys co_await temporaries twice)");
  return {WaitKind::Until, 0, std::function<bool()>(std::forward<F>(predicate))};
}
template <class F>
WaitAwaiter WaitWhile(F&& predicate) {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_reference_t<F>>,
                "name this predicate before awaiting it (g++ 12 destroys co_await temporaries twice)");
  return {WaitKind::Until, 0, [p = std::function<bool()>(std::forward<F>(predicate))] { return !p(); }};
}

struct RoutineTask {
  uint64_t id = 0;
  Ref<Component> owner;
  RoutineScheduler* scheduler = nullptr;
  Routine::Handle root;
  std::vector<Routine::Handle> stack;  // innermost running routine last
  WaitKind wait = WaitKind::None;
  double until = 0;
  int64_t frame = 0;
  std::function<bool()> predicate;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
};

// Runs every routine of a world once per frame, after the updates.
class RoutineScheduler : public Subsystem {
 public:
  ~RoutineScheduler() override;
  int order() const override { return -100; }  // before tweens
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component* owner);
  bool IsRunning(const RoutineHandle& handle) const;
  size_t runningCount() const;

  void BeforeUpdate(World& world) override;
  void AfterUpdate(World& world) override;

  // Clocks read by the awaitables; set from the world each frame. `frame` numbers the frame
  // that is running, or the last one run when between frames: a wait made in frame n goes
  // on in frame n + 1 at the earliest.
  double gameTime = 0;
  double realTime = 0;
  int64_t frame = 0;

 private:
  void Resume(RoutineTask& t);
  void Dispose(RoutineTask& t);
  void Compact();
  bool Ready(RoutineTask& t);
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  uint64_t nextId_ = 0;
  bool frameKnown_ = false;
  int ticking_ = 0;
};

}  // namespace engine
