/*
 * Checks single tweens: the values they write, their loops, clocks, callbacks and handles, and
 * what becomes of them when their object is destroyed. A tween made through Tweens is counted by
 * the world's TweenManager until it ends, so the tests make a tween, step the world, then read the
 * value and often the number still active. A frame is 0.1 s unless a test says otherwise, so ten
 * frames play one second. Some tests add components or a system of their own, to make tweens from
 * inside a running frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

constexpr float kDt = 0.1f;

class TweenTest : public ::testing::Test {
 protected:
  void Run(int frames, float dt = kDt) { engine::testing::StepFrames(world, frames, dt); }
  float X() const { return box->transform()->position().x; }
  TweenManager& manager() { return world.System<TweenManager>(); }

  World world;
  Object* box = world.CreateObject("Box");
  std::vector<std::string> calls;
};

TEST_F(TweenTest, MoveFollowsItsEaseAndEndsExactlyOnTarget) {
  Tweens::Move(box->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Run(3);
  EXPECT_NEAR(X(), 3, 1e-4);
  Run(7);
  // The last frame sets the target itself, so the end is compared exactly, while points on the way
  // are compared with a tolerance for float error.
  EXPECT_EQ(box->transform()->position(), Vector3(10, 0, 0));
  EXPECT_EQ(manager().activeCount(), 0u) << "a finished tween is removed";
  Run(1);
  EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Tween& t = Tweens::Move(box->transform(), {10, 0, 0}, 1.0f);
  EXPECT_EQ(t.ease(), Ease::OutQuad);
  Run(5);
  EXPECT_NEAR(X(), 7.5f, 1e-3);  // 1 - (1 - 0.5)^2
}

TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueAtThatMoment) {
  Tweens::Move(box->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Run(3);
  EXPECT_EQ(X(), 0);
  box->transform()->SetPosition({4, 0, 0});  // moved while the tween waits
  Run(2);
  EXPECT_NEAR(X(), 4, 1e-4) << "start value read when the delay ends";
  Run(5);
  // 0.5 s of play is half way from 4 to 10, so 7; a start value read when the tween was made would
  // give 5.
  EXPECT_NEAR(X(), 7, 1e-4);
}

TEST_F(TweenTest, LocalMoveScaleAndRotateReachTheirEnds) {
  Object* parent = world.CreateObject("Parent");
  // The shifted parent tells local from world: the local move ends at (0, 2, 0), which is (100, 2,
  // 0) in the world.
  parent->transform()->SetPosition({100, 0, 0});
  box->transform()->SetParent(parent->transform(), false);
  Tweens::LocalMove(box->transform(), {0, 2, 0}, 0.5f);
  Tweens::Scale(box->transform(), 3.0f, 0.5f);
  Tweens::LocalRotate(box->transform(), Vector3(0, 90, 0), 1.0f).SetEase(Ease::Linear);
  Run(5);
  EXPECT_EQ(box->transform()->localPosition(), Vector3(0, 2, 0));
  EXPECT_EQ(box->transform()->position(), Vector3(100, 2, 0));
  EXPECT_EQ(box->transform()->localScale(), Vector3(3));
  EXPECT_NEAR(box->transform()->localEulerAngles().y, 45, 0.05) << "halfway along the short arc";
  Run(5);
  EXPECT_NEAR(box->transform()->localEulerAngles().y, 90, 0.05);
}

TEST_F(TweenTest, RotateTakesTheShortWayRound) {
  // From 350 to 30 is 40 degrees by way of 0, so half way stands at 350 + 20 = 370, that is 10.
  // The long way round would stand at 190.
  box->transform()->SetEulerAngles({0, 350, 0});
  Tweens::Rotate(box->transform(), Vector3(0, 30, 0), 1.0f).SetEase(Ease::Linear);
  Run(5);
  EXPECT_NEAR(box->transform()->eulerAngles().y, 10, 0.05) << "through 0, not back through 180";
}

TEST_F(TweenTest, JumpHopsOverTheLineAndLands) {
  // The arguments after the target are the height of a hop, the number of hops and the whole time.
  // Within a hop the height is 4 * h * u * (1 - u), so h = 2 and u = 0.4 give 1.92.
  Tweens::Jump(box->transform(), {8, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
  std::vector<Vector3> seen;
  for (int i = 0; i < 10; ++i) {
    world.Step(kDt);
    // seen[i] is the place after (i + 1) * 0.1 s, so seen[4] is the landing between the hops and
    // seen[6] is again 40% into a hop.
    seen.push_back(box->transform()->position());
  }
  // Two hops of 0.5 s: peaks at 0.25 s and 0.75 s, a landing in between.
  EXPECT_NEAR(seen[1].y, 2 * 4 * 0.4f * 0.6f, 1e-3);  // 0.2 s: 40% into the first hop
  EXPECT_NEAR(seen[4].y, 0, 1e-3);
  EXPECT_NEAR(seen[4].x, 4, 1e-3);
  EXPECT_NEAR(seen[6].y, 2 * 4 * 0.4f * 0.6f, 1e-3);
  EXPECT_EQ(seen[9], Vector3(8, 0, 0));
}

TEST_F(TweenTest, ValueColourAndVectorTweensGoThroughTheirFunctions) {
  float volume = 1;
  Color tint = Color::White();
  Vector2 anchor{0, 0};
  // With a null owner the tween is tied to no object, so the locals it reads and writes have to
  // last as long as it plays.
  Tweens::Value(nullptr, [&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::Value(nullptr, [&] { return tint; }, [&](const Color& c) { tint = c; }, Color::Green(), 1.0f)
      .SetEase(Ease::Linear);
  Tweens::Value(nullptr, [&] { return anchor; }, [&](const Vector2& v) { anchor = v; }, Vector2(300, 180), 1.0f)
      .SetEase(Ease::Linear);
  Run(5);
  EXPECT_NEAR(volume, 0.5f, 1e-4);
  EXPECT_NEAR(tint.r, 0.5f, 1e-4);
  EXPECT_NEAR(tint.g, 1.0f, 1e-4);
  EXPECT_NEAR(anchor.x, 150, 1e-3);
  Run(5);
  EXPECT_EQ(volume, 0);
  EXPECT_EQ(tint, Color::Green());
  EXPECT_EQ(anchor, Vector2(300, 180));
}

TEST_F(TweenTest, FadeChangesOnlyAlphaAndFromStartsAtTheGivenValue) {
  Color c{0.2f, 0.4f, 0.6f, 1};
  Tweens::Fade(nullptr, [&] { return c; }, [&](const Color& v) { c = v; }, 0.0f, 1.0f).SetEase(Ease::Linear);
  Vector3 scale{5};
  Tweens::Value(nullptr, [&] { return scale; }, [&](const Vector3& v) { scale = v; }, Vector3(1), 1.0f)
      .From(Vector3(0))
      .SetEase(Ease::Linear)
      .SetDelay(0.5f);
  EXPECT_EQ(scale, Vector3(0)) << "From shows the start value at once";
  Run(5);
  EXPECT_EQ(scale, Vector3(0));
  Run(5);
  // The delay ended at 0.5 s, so at 1 s this tween is half done while the fade has finished.
  EXPECT_NEAR(scale.x, 0.5f, 1e-4);
  EXPECT_NEAR(c.a, 0, 1e-6);
  EXPECT_EQ(c.r, 0.2f);
  EXPECT_EQ(c.b, 0.6f);
}

// Loop kind, loop count, frames run, expected x of a linear 0 -> 10 move of 1 s.
struct LoopCase {
  LoopType type;
  int loops;
  int frames;
  float x;
  // Whether the manager still counts the tween after these frames.
  bool active;
};

// TweenTest takes no parameter; the interface adds one while the helpers stay shared.
class LoopTable : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTable, PositionAfterFrames) {
  const LoopCase& c = GetParam();
  Tweens::Move(box->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  Run(c.frames);
  EXPECT_NEAR(X(), c.x, 1e-3);
  EXPECT_EQ(manager().activeCount(), c.active ? 1u : 0u);
}

// With Yoyo every second loop runs back: 13 frames are 0.3 s into the second, so 10 - 3 = 7, and
// 37 frames are 0.7 s into the fourth, so 10 - 7 = 3. A frame that lands on a loop's end still
// belongs to that loop, hence 10 and not 0 after 10 frames of Restart.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTable,
    ::testing::Values(LoopCase{LoopType::Restart, 2, 10, 10, true},  // a loop's end shows its end value
                      LoopCase{LoopType::Restart, 2, 13, 3, true}, LoopCase{LoopType::Restart, 2, 20, 10, false},
                      LoopCase{LoopType::Yoyo, 2, 13, 7, true}, LoopCase{LoopType::Yoyo, 2, 20, 0, false},
                      LoopCase{LoopType::Yoyo, 3, 25, 5, true}, LoopCase{LoopType::Yoyo, -1, 37, 3, true},
                      LoopCase{LoopType::Restart, -1, 100, 10, true}));

TEST_F(TweenTest, CallbacksRunInOrderAndOnce) {
  // A delay of 0.1 s and two loops of 0.2 s end at 0.5 s. The last loop calls the step callback
  // too, before completion, and kill comes last. The frames left over must add no more calls.
  Tween& t = Tweens::Move(box->transform(), {1, 0, 0}, 0.2f).SetLoops(2).SetDelay(0.1f);
  t.OnStart([&] { calls.push_back("start"); })
      .OnStepComplete([&] { calls.push_back("step"); })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  int updates = 0;
  t.OnUpdate([&] { ++updates; });
  Run(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
  EXPECT_EQ(updates, 5) << "the start frame and four more (0.4 s of play)";
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  TweenHandle a = Tweens::Move(box->transform(), {10, 0, 0}, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { calls.push_back("a complete"); })
                      .OnKill([&] { calls.push_back("a kill"); });
  Object* other = world.CreateObject("Other");
  TweenHandle b = Tweens::Move(other->transform(), {10, 0, 0}, 1.0f)
                      .OnComplete([&] { calls.push_back("b complete"); })
                      .OnKill([&] { calls.push_back("b kill"); });
  Run(4);
  // A plain kill skips the completion callback; with true it runs, before the kill callback. Both
  // kills take effect at once, without a frame in between.
  a.Kill();
  b.Kill(true);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b);
  EXPECT_EQ(calls, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
  Run(3);
  EXPECT_NEAR(X(), 4, 1e-4);
  EXPECT_EQ(other->transform()->position().x, 10);
  a.Kill();  // a handle of a freed tween does nothing
  EXPECT_EQ(a.get(), nullptr);
}

TEST_F(TweenTest, KillByTargetTakesAnObjectsTweensOnly) {
  Object* other = world.CreateObject("Other");
  Tweens::Move(box->transform(), {10, 0, 0}, 1.0f);
  Tweens::Scale(box->transform(), 2.0f, 1.0f);
  // The sequence counts once for the box it moves; the move inside is not counted apart, which
  // makes three for the box.
  Tweens::Sequence().Append(Tweens::Move(box->transform(), {0, 5, 0}, 1.0f));
  Tweens::Move(other->transform(), {10, 0, 0}, 1.0f);
  Object* hud = world.CreateObject("Hud");
  // SetTarget changes the object a tween is killed with, not the transform it scales.
  Tweens::Scale(other->transform(), 2.0f, 1.0f).SetTarget(hud);
  EXPECT_TRUE(Tweens::IsTweening(box));
  EXPECT_EQ(Tweens::Kill(hud), 1) << "a tween given a target is killed with it";
  EXPECT_EQ(Tweens::Kill(box), 3) << "the object's transform tweens and the sequence that moves it";
  EXPECT_FALSE(Tweens::IsTweening(box));
  EXPECT_TRUE(Tweens::IsTweening(other->transform()));
  Run(10);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(other->transform()->position().x, 10);
}

TEST_F(TweenTest, CompleteOfAnEndlessTweenEndsItsCurrentLoop) {
  int completes = 0;
  TweenHandle h = Tweens::Move(box->transform(), {10, 0, 0}, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { ++completes; });
  Run(13);  // 0.3 s into the way back
  // The second loop runs back to the start, so its end is 0 and not the target 10.
  h.Complete();
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(h.IsActive());
}

// Time scale, real-time flag, expected x of a linear 0 -> 10 move of 1 s after 5 frames.
struct ClockCase {
  float timeScale;
  // Goes to SetUpdate: true takes real time, false takes time multiplied by timeScale.
  bool unscaled;
  float x;
};

class ClockTable : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTable, GameTimeIsScaledRealTimeIsNot) {
  const ClockCase& c = GetParam();
  world.time().timeScale = c.timeScale;
  Tweens::Move(box->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(c.unscaled);
  Run(5);
  EXPECT_NEAR(X(), c.x, 1e-4);
}

// In game time 5 frames at scale 0.5 count as 0.25 s, so x is 2.5. In real time the scale has no
// effect, be it 0, 0.5 or 2.
INSTANTIATE_TEST_SUITE_P(Clocks, ClockTable,
                         ::testing::Values(ClockCase{1, false, 5}, ClockCase{0, false, 0}, ClockCase{0.5f, false, 2.5f},
                                           ClockCase{0, true, 5}, ClockCase{0.5f, true, 5}, ClockCase{2, true, 5}));

TEST_F(TweenTest, PausedGameStopsGameTimeDelaysButNotRealTimeCalls) {
  world.time().timeScale = 0;
  int game = 0, real = 0;
  Tweens::DelayedCall(nullptr, 0.3f, [&] { ++game; });
  Tweens::DelayedCall(nullptr, 0.3f, [&] { ++real; }, true);
  Run(10);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  // The paused second counted for nothing, so the game-time call still needs its full 0.3 s.
  world.time().timeScale = 1;
  Run(3);
  EXPECT_EQ(game, 1);
}

// Makes a tween during its own Update, as game components do.
class StartsTweenInUpdate : public ComponentT<StartsTweenInUpdate> {
 public:
  void Update() override {
    // Update runs again on later frames, and without the guard each would start another move.
    if (started) return;
    started = true;
    Tweens::Move(transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  }
  bool started = false;
};

TEST_F(TweenTest, TweenMadeDuringAFrameCountsFromThatMoment) {
  box->AddComponent<StartsTweenInUpdate>();
  Run(1);
  EXPECT_EQ(X(), 0) << "no time has passed since the Update that made it";
  Run(1);
  EXPECT_NEAR(X(), 1, 1e-4);
  Object* other = world.CreateObject("Other");
  // This tween exists before the frame begins, so it gets that frame's whole 0.1 s and moves to 1
  // at once.
  Tweens::Move(other->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);  // between frames
  Run(1);
  EXPECT_NEAR(other->transform()->position().x, 1, 1e-4);
}

// A component that tweens its own field. The counters outlive it, so that a call into it
// after its object is gone shows.
int g_writes = 0;
// Counts update, completion and kill callbacks, apart from the writes counted above.
int g_calls = 0;

class Gauge : public ComponentT<Gauge> {
 public:
  void Fill() {
    // The getter and setter hold a bare this, so the tween must not outlive the component. Naming
    // the component as owner is what ties the two together.
    Tweens::Value(this, [this] { return level; }, [this](float v) { level = v; ++g_writes; }, 1.0f, 1.0f)
        .OnUpdate([] { ++g_calls; })
        .OnComplete([] { ++g_calls; })
        .OnKill([] { ++g_calls; });
  }
  float level = 0;
};

class QuietEndTest : public TweenTest {
 protected:
  // The counters are globals and keep their values between tests.
  void SetUp() override { g_writes = g_calls = 0; }
};

TEST_F(QuietEndTest, TweensEndWithoutCallbacksWhenTheirObjectIsDestroyed) {
  box->AddComponent<Gauge>()->Fill();
  Object* hud = world.CreateObject("Hud");
  TweenHandle move = Tweens::Move(box->transform(), {10, 0, 0}, 1.0f)
                         .SetTarget(hud)  // grouped under another object, still tied to the box
                         .OnComplete([] { ++g_calls; });
  // Owned by the box though its step scales hud, which stays alive, so the owner's end must be
  // enough to end it.
  TweenHandle seq = Tweens::Sequence(box)
                        .Append(Tweens::Scale(hud->transform(), 2.0f, 1.0f))
                        .AppendCallback([] { ++g_calls; })
                        .OnKill([] { ++g_calls; });
  Run(3);
  const int writes = g_writes, calls = g_calls;
  EXPECT_EQ(writes, 3);
  world.Destroy(box);
  Run(20);
  // Not even the frame that follows Destroy may write once more.
  EXPECT_EQ(g_writes, writes);
  EXPECT_EQ(g_calls, calls) << "no update, completion or kill callback after the target went";
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(manager().activeCount(), 0u);
}

TEST_F(QuietEndTest, CompletingATweenWhoseTargetJustWentCallsNothing) {
  TweenHandle move = Tweens::Move(box->transform(), {10, 0, 0}, 1.0f).OnComplete([] { ++g_calls; });
  TweenHandle seq = Tweens::Sequence(box).Append(Tweens::Scale(box->transform(), 2.0f, 1.0f)).OnKill([] { ++g_calls; });
  Run(2);
  // No frame runs between this and the calls below, so the tweens cannot count on a later step to
  // notice that their target is gone.
  world.DestroyImmediate(box);
  move.Complete();  // would write into the freed transform
  seq.Kill(true);
  // Asks for an unrelated object's tweens with completion on, which must match none and finish
  // none of the dead ones.
  EXPECT_EQ(Tweens::Kill(world.CreateObject("Other"), true), 0);
  EXPECT_EQ(g_calls, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(QuietEndTest, ValueTweenEndsWhenItsOwnerComponentAloneIsDestroyed) {
  Gauge* gauge = box->AddComponent<Gauge>();
  gauge->Fill();
  Run(3);
  const int writes = g_writes, calls = g_calls;
  // The box stays alive here, so the tween has to follow the component and not only its object.
  world.Destroy(gauge);
  Run(20);
  EXPECT_EQ(g_writes, writes);
  EXPECT_EQ(g_calls, calls);
  EXPECT_EQ(manager().activeCount(), 0u);
}

TEST_F(TweenTest, AnErrorInACallbackIsLoggedAndEndsThatTweenOnly) {
  // The log is shared between tests, so older lines are cleared first.
  Log::Clear();
  Tweens::Move(box->transform(), {10, 0, 0}, 0.2f).OnComplete([] { throw std::runtime_error("broken handler"); });
  Object* other = world.CreateObject("Other");
  Tweens::Move(other->transform(), {10, 0, 0}, 0.5f);
  // The exception is thrown at 0.2 s and must stay inside the frame, as the other tween still has
  // 0.3 s to go.
  EXPECT_NO_THROW(Run(10));
  EXPECT_TRUE(Log::Contains("broken handler"));
  EXPECT_EQ(other->transform()->position().x, 10);
}

// A routine that starts the world's first tween: the tween manager is made while the frame
// runs the routine scheduler's hook.
class TweensFromRoutine : public ComponentT<TweensFromRoutine> {
 public:
  void Start() override { StartCoroutine(Run()); }
  Routine Run() {
    // The tween is made at about 0.2 s, so its 0.5 s move ends within the 1 s that the test runs.
    co_await Wait(0.2);
    Tweens::Move(transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear);
  }
};

// A system that runs after the tweens, so that the frame's hook loop goes on past the
// routine scheduler.
class LateSystem : public Subsystem {
 public:
  int order() const override { return 100; }
  void AfterUpdate(World&) override { ++runs; }
  int runs = 0;
};

TEST(TweenWorld, FirstTweenMadeInsideARoutineRuns) {
  World world;
  Object* box = world.CreateObject("Box");
  box->AddComponent<TweensFromRoutine>();
  // Asked for before the first frame, so that it is already there when the tween manager joins in
  // the middle of one. A count of 10 then shows it was neither skipped nor run twice.
  LateSystem& late = world.System<LateSystem>();
  engine::testing::StepFrames(world, 10, kDt);
  EXPECT_EQ(box->transform()->position().x, 10);
  EXPECT_EQ(late.runs, 10) << "every system ran once a frame while one was added";
}

TEST_F(TweenTest, HandlesFollowTheTweenAndOneSequenceCannotTakeAPlayingTween) {
  TweenHandle h = Tweens::Move(box->transform(), {10, 0, 0}, 0.5f);
  EXPECT_TRUE(h.IsPlaying());
  h.Pause();
  Run(3);
  EXPECT_EQ(X(), 0);
  // Paused is not ended: the handle keeps its tween while no time counts for it.
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
  h.Play();
  // Append leaves the tween out, so s stays empty and the move plays on by itself, reaching 10
  // after its 0.5 s.
  Sequence& s = Tweens::Sequence().Append(*h.get());
  EXPECT_EQ(s.size(), 0u) << "a tween that has begun stays on its own";
  Run(5);
  EXPECT_EQ(X(), 10);
  EXPECT_FALSE(h);
}

}  // namespace
