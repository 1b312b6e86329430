/*
 * Checks sequences: timelines that hold tweens, pauses and callbacks and play them as one tween.
 * The fixture steps a world in frames of 0.1 s and moves a box linearly, so that an expected
 * position can be worked out from the frame count. Callbacks write their names into a shared list,
 * which shows both that they ran and in what order. The later tests remove objects while a
 * sequence is moving them, and check what goes on and what ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

constexpr float kDt = 0.1f;

class SequenceTest : public ::testing::Test {
 protected:
  void Run(int frames) { engine::testing::StepFrames(world, frames, kDt); }
  Transform* box() { return boxObject->transform(); }
  // SetEase returns the base type, so the result is cast back to the tweener that Tweens::Move
  // made. Linear easing keeps the distance proportional to time.
  Tweener<Vector3>& Move(const Vector3& to, float seconds) {
    return static_cast<Tweener<Vector3>&>(Tweens::Move(box(), to, seconds).SetEase(Ease::Linear));
  }
  std::function<void()> Note(std::string what) {
    // The name is captured by value because the callback runs after this call has returned.
    return [this, what] { calls.push_back(what); };
  }

  // Declared before boxObject, whose initialiser already uses it.
  World world;
  Object* boxObject = world.CreateObject("Box");
  std::vector<std::string> calls;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceStepsOnTheTimeline) {
  float fill = 0;
  // The timeline in seconds: move 0 to 1, scale 0 to 0.5, fill 0.2 to 0.4, pause 1 to 1.5, second
  // move 1.5 to 2.5. Join starts together with the step before it, while Insert takes an absolute
  // time and here leaves the total length as it was.
  Sequence& s = Tweens::Sequence();
  s.Append(Move({10, 0, 0}, 1.0f))
      .Join(Tweens::Scale(box(), 2.0f, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .Append(Move({10, 5, 0}, 1.0f))
      .Insert(0.2f, Tweens::Value(nullptr, [&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.2f)
                        .SetEase(Ease::Linear))
      .OnComplete(Note("done"));
  EXPECT_DOUBLE_EQ(s.Duration(), 2.5);
  Run(3);  // 0.3 s
  EXPECT_NEAR(fill, 0.5f, 1e-4);
  EXPECT_NEAR(box()->position().x, 3, 1e-4);
  Run(2);  // 0.5 s
  EXPECT_EQ(box()->localScale(), Vector3(2));
  EXPECT_EQ(fill, 1);
  Run(7);  // 1.2 s: inside the interval
  EXPECT_EQ(box()->position(), Vector3(10, 0, 0));
  Run(8);  // 2.0 s: the second move started from where the first one ended
  EXPECT_NEAR(box()->position().x, 10, 1e-4);
  EXPECT_NEAR(box()->position().y, 2.5f, 1e-3);
  EXPECT_TRUE(calls.empty());
  Run(5);
  EXPECT_EQ(box()->position(), Vector3(10, 5, 0));
  EXPECT_EQ(calls, std::vector<std::string>{"done"});
  EXPECT_EQ(world.System<TweenManager>().activeCount(), 0u);
}

TEST_F(SequenceTest, CallbacksRunInTimelineOrderOnTheFrameTheyAreReached) {
  // a stands at 0, c at 0.1 and b at 0.3. The first frame covers 0 to 0.1 and so reaches both a
  // and c, although c was added last. At 0.3 the move's own completion comes before b.
  Tweens::Sequence()
      .AppendCallback(Note("a"))
      .Append(Move({1, 0, 0}, 0.3f).OnComplete(Note("move done")))
      .AppendCallback(Note("b"))
      .InsertCallback(0.1f, Note("c"))
      .OnComplete(Note("sequence done"));
  Run(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
  Run(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "move done", "b", "sequence done"}));
}

TEST_F(SequenceTest, ItsEaseBendsTheWholeTimeline) {
  Tweens::Sequence().Append(Move({10, 0, 0}, 1.0f)).SetEase(Ease::OutQuad);
  Run(5);
  // Half way in time, OutQuad gives 1 - 0.5 * 0.5 = 0.75 of the timeline, so the linear move
  // inside stands at 7.5.
  EXPECT_NEAR(box()->position().x, 7.5f, 1e-3);
}

TEST_F(SequenceTest, NestedDelayShiftsTheStepAndAnEndlessStepPlaysOnce) {
  Sequence& s = Tweens::Sequence().Append(Move({10, 0, 0}, 1.0f).SetDelay(0.5f).SetLoops(-1));
  // 0.5 s of delay and one loop of 1 s: a step that repeated for ever would leave the timeline
  // without an end, so it counts once.
  EXPECT_DOUBLE_EQ(s.Duration(), 1.5);
  Run(4);
  EXPECT_EQ(box()->position().x, 0);
  Run(6);
  EXPECT_NEAR(box()->position().x, 5, 1e-4);
  Run(5);
  EXPECT_EQ(box()->position().x, 10);
  EXPECT_EQ(world.System<TweenManager>().activeCount(), 0u);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartWithTheirCallbacks) {
  Tweens::Sequence()
      .AppendCallback(Note("begin"))
      .Append(Move({10, 0, 0}, 1.0f))
      .SetLoops(2, LoopType::Restart)
      .OnStepComplete(Note("loop"))
      .OnComplete(Note("done"));
  // 1.3 s is 0.3 s into the second loop, so the box has started again from 0 and begin has run
  // again.
  Run(13);
  EXPECT_NEAR(box()->position().x, 3, 1e-3);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "loop", "begin"}));
  Run(7);
  EXPECT_EQ(box()->position().x, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "loop", "begin", "loop", "done"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Tweens::Sequence()
      .Append(Move({10, 0, 0}, 1.0f))
      .Append(Tweens::Scale(box(), 3.0f, 1.0f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // Forwards takes 0 to 2 s and backwards 2 to 4 s, so a time t past 2 shows the state of 4 - t.
  // At 2.5 s that is 1.5 s, with the scale half way from 1 to 3.
  Run(15);
  EXPECT_EQ(box()->position().x, 10);
  EXPECT_NEAR(box()->localScale().x, 2, 1e-3);
  Run(10);  // 2.5 s: half way back through the scale
  EXPECT_NEAR(box()->localScale().x, 2, 1e-3);
  Run(10);  // 3.5 s: back into the move
  EXPECT_EQ(box()->localScale().x, 1);
  EXPECT_NEAR(box()->position().x, 5, 1e-3);
  Run(5);
  EXPECT_EQ(box()->position().x, 0);
  EXPECT_EQ(world.System<TweenManager>().activeCount(), 0u);
}

TEST_F(SequenceTest, SequencesNestAndKillWithCompleteFinishesEveryStep) {
  Sequence& inner = Tweens::Sequence().Append(Move({4, 0, 0}, 1.0f)).AppendCallback(Note("inner end"));
  TweenHandle outer = Tweens::Sequence()
                          .Append(inner)
                          .Append(Tweens::Scale(box(), 2.0f, 1.0f))
                          .OnComplete(Note("outer end"));
  Run(5);
  EXPECT_NEAR(box()->position().x, 2, 1e-4);
  // Passing true also finishes steps that have not begun, such as the scale, and the inner
  // callback runs before the outer completion.
  outer.Kill(true);
  EXPECT_EQ(box()->position().x, 4);
  EXPECT_EQ(box()->localScale(), Vector3(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"inner end", "outer end"}));
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, RealTimeSequencePlaysThroughAPause) {
  world.time().timeScale = 0;
  // The real-time flag is set on the sequence alone and has to carry its steps along.
  Tweens::Sequence().Append(Move({10, 0, 0}, 0.5f)).AppendCallback(Note("shown")).SetUpdate(true);
  Run(5);
  EXPECT_EQ(box()->position().x, 10);
  EXPECT_EQ(calls, std::vector<std::string>{"shown"});
}

// Two products moved to their shelf slots by one sequence, as a box empties onto a shelf;
// the first one leaves (sold, thrown away) while both are still moving.
class ProductLeavesMidMoveTest : public SequenceTest {
 protected:
  enum class Leaves { AtFrameEnd, AtOnce, FromACallbackOfTheSequence, AtOnceWhileLooping };
  Sequence& Build(Leaves how) {
    Sequence& s = Tweens::Sequence();
    // Both moves take 0 to 1 s, placed comes at 1 s and the scale ends at 1.5 s; two loops take 3
    // s.
    s.Append(Tweens::Move(first->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::Move(second->transform(), {0, 10, 0}, 1.0f).SetEase(Ease::Linear))
        .AppendCallback(Note("placed"))
        .Append(Tweens::Scale(second->transform(), 2.0f, 0.5f).SetEase(Ease::Linear))
        .OnComplete(Note("done"))
        .OnKill(Note("killed"));
    if (how == Leaves::FromACallbackOfTheSequence)
      s.InsertCallback(0.5f, [this] { world.Destroy(first); });
    if (how == Leaves::AtOnceWhileLooping) s.SetLoops(2, LoopType::Restart);
    return s;
  }
  // Does nothing for FromACallbackOfTheSequence, since Build has already put that removal on the
  // timeline.
  void Leave(Leaves how) {
    if (how == Leaves::AtFrameEnd) world.Destroy(first);
    if (how == Leaves::AtOnce || how == Leaves::AtOnceWhileLooping) world.DestroyImmediate(first);
  }
  Object* first = world.CreateObject("Kibble");
  Object* second = world.CreateObject("Shampoo");
};

TEST_F(ProductLeavesMidMoveTest, TheOtherProductsKeepMovingAndTheBookkeepingRuns) {
  for (Leaves how : {Leaves::AtFrameEnd, Leaves::AtOnce, Leaves::FromACallbackOfTheSequence, Leaves::AtOnceWhileLooping}) {
    SCOPED_TRACE(static_cast<int>(how));
    calls.clear();
    const bool loops = how == Leaves::AtOnceWhileLooping;
    TweenHandle seq = Build(how);
    Run(5);
    Leave(how);
    Run(loops ? 25 : 10);  // past the end of every loop
    EXPECT_EQ(second->transform()->position(), Vector3(0, 10, 0));
    EXPECT_EQ(second->transform()->localScale(), Vector3(2));
    const std::vector<std::string> once{"placed", "done", "killed"};
    // placed belongs to the timeline and runs once per loop; done and killed belong to the
    // sequence and run once.
    const std::vector<std::string> twice{"placed", "placed", "done", "killed"};
    EXPECT_EQ(calls, loops ? twice : once);
    EXPECT_FALSE(seq.IsActive());
    // first is already gone, so only second is removed. Both are made anew because the next round
    // needs products at the origin with scale 1.
    world.DestroyImmediate(second);
    first = world.CreateObject("Kibble");
    second = world.CreateObject("Shampoo");
  }
  EXPECT_EQ(world.System<TweenManager>().activeCount(), 0u);
}

TEST_F(ProductLeavesMidMoveTest, KillingTheSequenceAfterwardsCallsItsKillCallbackOnce) {
  TweenHandle seq = Build(Leaves::AtOnce);
  Run(3);
  Leave(Leaves::AtOnce);
  Run(2);
  seq.Kill();
  // The second Kill meets a sequence that has ended and must not call back again.
  seq.Kill();
  Run(10);
  EXPECT_EQ(calls, std::vector<std::string>{"killed"});
  EXPECT_NEAR(second->transform()->position().y, 5, 1e-3) << "killed where it stood";
  EXPECT_FALSE(Tweens::IsTweening(second));
}

TEST_F(ProductLeavesMidMoveTest, OnlyTheSequencesOwnerEndsItQuietly) {
  Object* shelf = world.CreateObject("Shelf");
  // Passing shelf makes it the owner. The sequence ends with it, without even its kill callback,
  // though the product it moves lives on.
  Tweens::Sequence(shelf)
      .Append(Tweens::Move(second->transform(), {0, 10, 0}, 1.0f))
      .AppendCallback(Note("placed"))
      .OnKill(Note("killed"));
  Run(3);
  world.Destroy(shelf);
  Run(10);
  EXPECT_TRUE(calls.empty());
  EXPECT_LT(second->transform()->position().y, 10);
}

TEST(SequenceSceneTest, LeavingTheSceneEndsOwnerlessSequencesWhoseTargetsWereAllInIt) {
  World world;
  std::vector<std::string> calls;
  Object* lasting = world.CreateObject("Music");
  world.DontDestroyOnLoad(lasting);
  world.scenes().Register(0, "Menu", [](World& w) { w.CreateObject("MenuCamera"); });
  Object* product = world.CreateObject("Product");
  // Its only target goes with the old scene, so it ends and its callback does not run.
  Tweens::Sequence()
      .Append(Tweens::Move(product->transform(), {1, 0, 0}, 1.0f))
      .AppendCallback([&] { calls.push_back("scene sequence"); });
  // lasting outlives the scene, so this one plays on although product, its other target, is gone.
  Tweens::Sequence()
      .Append(Tweens::Move(product->transform(), {1, 0, 0}, 1.0f))
      .Join(Tweens::Scale(lasting->transform(), 2.0f, 1.0f))
      .AppendCallback([&] { calls.push_back("lasting sequence"); });
  // With neither owner nor target, nothing in the scene can end this call.
  Tweens::DelayedCall(nullptr, 1.5f, [&] { calls.push_back("delayed call"); });
  world.Step(0.1f);
  world.scenes().LoadScene(0);
  engine::testing::StepFrames(world, 20, 0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"lasting sequence", "delayed call"}));
  EXPECT_EQ(lasting->transform()->localScale(), Vector3(2));
}

}  // namespace
