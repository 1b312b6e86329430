/*
 * Exercises coroutines started on a component: when each kind of wait ends, how nesting, stopping
 * and errors behave, and whether captured values are released. Tests hand a routine to the Host on
 * the fixture's object and then step the world in frames of 0.1 s. The frame counter goes up
 * before each step, so a routine that reads it gets the number of the frame it is running in, or 0
 * if it runs before the first step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

constexpr float kDt = 0.1f;

// Runs whatever routine a test hands it; `frame` counts the frames stepped so far.
class Host : public ComponentT<Host> {
 public:
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  std::function<void()> onUpdate;
  int updates = 0;
};

class RoutineTest : public ::testing::Test {
 protected:
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      world.Step(kDt);
    }
  }
  // Sits out a single wait and writes down the frame in which it went on. The target keeps its
  // initial 0 if the wait never ends, and it must stay valid for as long as the routine can still
  // resume.
  Routine Mark(WaitAwaiter wait, int* resumedAt) {
    co_await std::move(wait);
    *resumedAt = frame;
  }
  RoutineScheduler& scheduler() { return world.System<RoutineScheduler>(); }

  World world;
  // Members are initialised in the order they are declared, so world has to come before object,
  // and object before host.
  Object* object = world.CreateObject("Host");
  Host* host = object->AddComponent<Host>();
  std::vector<std::string> log;
  int frame = 0;
};

// Kind of wait, its length, the time scale, and the frame (of 0.1 s) on which the routine
// goes on; 0: not within 30 frames.
struct WaitCase {
  const char* label;
  WaitKind kind;
  double seconds;
  // Scales game time only. At 0.5 a frame adds 0.05 s, so a wait of 0.5 s takes 10 frames; a
  // real-time wait still takes 5, even at scale 0.
  float timeScale;
  int resumesAt;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.label; }

class WaitTable : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTable, ResumesOnTheExpectedFrame) {
  const WaitCase& c = GetParam();
  world.time().timeScale = c.timeScale;
  int at = 0;
  WaitAwaiter wait = c.kind == WaitKind::RealTime ? WaitRealtime(c.seconds) : Wait(c.seconds);
  host->StartCoroutine(Mark(std::move(wait), &at));
  Run(30);
  EXPECT_EQ(at, c.resumesAt);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTable,
    ::testing::Values(WaitCase{"game_time", WaitKind::GameTime, 0.5, 1, 5},
                      WaitCase{"game_time_paused", WaitKind::GameTime, 0.5, 0, 0},
                      WaitCase{"game_time_half_speed", WaitKind::GameTime, 0.5, 0.5f, 10},
                      WaitCase{"real_time", WaitKind::RealTime, 0.5, 1, 5},
                      WaitCase{"real_time_paused", WaitKind::RealTime, 0.5, 0, 5},
                      WaitCase{"zero_wait_takes_a_frame", WaitKind::GameTime, 0, 1, 1},
                      WaitCase{"zero_real_wait_paused", WaitKind::RealTime, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RoutineTest, EveryWaitStartedDuringAFrameLastsIntoTheNextFrame) {
  int nextFrame = 0, zeroWait = 0, untilTrue = 0;
  host->onUpdate = [&] {
    // Starts all three waits in the middle of frame 2. The zero wait and the true condition are
    // already satisfied then, yet they must not resume before frame 3.
    if (frame != 2) return;
    host->StartCoroutine(Mark(NextFrame(), &nextFrame));
    host->StartCoroutine(Mark(Wait(0), &zeroWait));
    host->StartCoroutine(Mark(WaitUntil([] { return true; }), &untilTrue));
  };
  Run(5);
  EXPECT_EQ(nextFrame, 3);
  EXPECT_EQ(zeroWait, 3);
  EXPECT_EQ(untilTrue, 3);
}

TEST_F(RoutineTest, NextFrameFromOutsideAFrameGoesOnInTheNextFrame) {
  int at = 0;
  host->StartCoroutine(Mark(NextFrame(), &at));
  Run(3);
  EXPECT_EQ(at, 1);
}

TEST_F(RoutineTest, WaitUntilIsCheckedAfterTheUpdatesOfEachFrame) {
  bool open = false;
  host->onUpdate = [&] { open = frame >= 4; };
  int at = 0;
  host->StartCoroutine(Mark(WaitUntil([&] { return open; }), &at));
  Run(3);
  EXPECT_EQ(at, 0);
  Run(3);
  EXPECT_EQ(at, 4) << "the Update of frame 4 opened it; the routine went on in the same frame";
}

// Both references are used again after the wait, so their targets must outlive the routine; the
// test passes fixture members. Reading frame through a reference gives the current count, not the
// one at the start.
Routine Child(std::vector<std::string>& log, const int& frame) {
  log.push_back("child start " + std::to_string(frame));
  co_await Wait(0.2);
  log.push_back("child end " + std::to_string(frame));
}

Routine Middle(std::vector<std::string>& log, const int& frame) {
  co_await Child(log, frame);
  log.push_back("middle after child " + std::to_string(frame));
  co_await NextFrame();
  log.push_back("middle end " + std::to_string(frame));
}

Routine Parent(std::vector<std::string>& log, const int& frame) {
  log.push_back("parent start");
  co_await Middle(log, frame);
  log.push_back("parent end " + std::to_string(frame));
}

// StartCoroutine runs the chain down into Child before any step, hence "child start 0". The 0.2 s
// wait ends in frame 2, and Middle goes on in that same frame, since a finished child costs its
// parent no extra frame. Middle's own wait ends in frame 3, where Parent finishes as well.
TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheParentGoesOn) {
  const RoutineHandle h = host->StartCoroutine(Parent(log, frame));
  Run(5);
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start 0", "child end 2", "middle after child 2",
                                           "middle end 3", "parent end 3"}));
  EXPECT_FALSE(scheduler().IsRunning(h));
  EXPECT_EQ(scheduler().runningCount(), 0u);
}

// Does not end by itself. It counts once when started and once for each frame it resumes in, so 3
// frames leave n at 4 and 6 frames leave it at 7.
Routine Counter(int& n) {
  while (true) {
    ++n;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, StopCoroutineStopsThatRoutineOnly) {
  int a = 0, b = 0;
  const RoutineHandle ha = host->StartCoroutine(Counter(a));
  const RoutineHandle hb = host->StartCoroutine(Counter(b));
  Run(3);
  host->StopCoroutine(ha);
  Run(3);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 7);
  EXPECT_FALSE(scheduler().IsRunning(ha));
  EXPECT_TRUE(scheduler().IsRunning(hb));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
  Object* other = world.CreateObject("Other");
  Host* otherHost = other->AddComponent<Host>();
  int a = 0, b = 0;
  host->StartCoroutine(Counter(a));
  otherHost->StartCoroutine(Counter(b));
  Run(2);
  object->SetActive(false);
  // Both counters stand at 3 here. This destruction is only queued until the end of the next
  // frame, yet b stays at 3, so the routine is not resumed in that last frame either.
  world.Destroy(other);
  Run(3);
  object->SetActive(true);
  Run(3);
  EXPECT_EQ(a, 3) << "a stopped routine does not come back with its object";
  EXPECT_EQ(b, 3);
  EXPECT_EQ(scheduler().runningCount(), 0u);
}

// Switching off its own object does not cut the routine short: it runs on to its next co_await and
// is not resumed after that. Its coroutine frame must therefore stay alive until it has suspended.
Routine SwitchesItselfOff(Object* self, std::vector<std::string>& log) {
  co_await NextFrame();
  log.push_back("before");
  self->SetActive(false);
  log.push_back("after, same step");
  co_await NextFrame();
  log.push_back("never");
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsCleanly) {
  host->StartCoroutine(SwitchesItselfOff(object, log));
  Run(5);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after, same step"}));
  EXPECT_EQ(scheduler().runningCount(), 0u);
  EXPECT_FALSE(object->activeSelf());
}

Routine Throws(std::vector<std::string>& log) {
  co_await Wait(0.2);
  log.push_back("about to fail");
  throw std::runtime_error("shelf count went negative");
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsThatRoutineOnly) {
  Log::Clear();
  int n = 0;
  host->StartCoroutine(Counter(n));
  host->StartCoroutine(Throws(log));
  EXPECT_NO_THROW(Run(5));
  EXPECT_TRUE(Log::Contains("shelf count went negative"));
  EXPECT_EQ(log, std::vector<std::string>{"about to fail"});
  // Counter started at 1 and went on through all 5 frames, past the error in frame 2, so it
  // reaches 6 and is the one routine still running.
  EXPECT_EQ(n, 6);
  EXPECT_EQ(host->updates, 5);
  EXPECT_EQ(scheduler().runningCount(), 1u);
}

TEST_F(RoutineTest, AnErrorInAWaitUntilConditionEndsThatRoutineOnly) {
  Log::Clear();
  int at = 0, n = 0;
  host->StartCoroutine(Counter(n));
  host->StartCoroutine(Mark(WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); }), &at));
  EXPECT_NO_THROW(Run(3));
  EXPECT_TRUE(Log::Contains("bad condition"));
  // The error comes from the condition and not from the routine's body, but it still ends Mark
  // before it can write the frame number.
  EXPECT_EQ(at, 0);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(scheduler().runningCount(), 1u);
}

}  // namespace

namespace {
int g_liveCaptures = 0;
// Every constructor adds one and the destructor takes one away. After the routine has ended, a
// count above zero means a capture that was never destroyed, and one below zero a capture
// destroyed twice.
struct CountedCapture {
  CountedCapture() { ++g_liveCaptures; }
  CountedCapture(const CountedCapture&) { ++g_liveCaptures; }
  CountedCapture(CountedCapture&&) noexcept { ++g_liveCaptures; }
  ~CountedCapture() { --g_liveCaptures; }
};
// The first wait ends when checks reaches 3. The second goes on while its condition is true, at 4
// and 5, and ends at 6. Each lambda carries its own copy of owned.
Routine WaitOnOwningPredicate(int& checks) {
  CountedCapture owned;
  auto ready = [owned, &checks] { return ++checks > 2; };
  co_await WaitUntil(ready);
  auto busy = [owned, &checks] { return ++checks < 6; };
  co_await WaitWhile(busy);
}
}  // namespace

TEST_F(RoutineTest, PredicatesThatOwnTheirCapturesAreDestroyedExactlyOnce) {
  int checks = 0;
  host->StartCoroutine(WaitOnOwningPredicate(checks));
  Run(10);
  EXPECT_EQ(checks, 6) << "the routine has run to its end";
  EXPECT_EQ(g_liveCaptures, 0);
}
