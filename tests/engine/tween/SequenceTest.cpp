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
  Tweener<Vector3>& Move(const Vector3& to, float seconds) {
    return static_cast<Tweener<Vector3>&>(Tweens::Move(box(), to, seconds).SetEase(Ease::Linear));
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }

  World world;
  Object* boxObject = world.CreateObject("Box");
  std::vector<std::string> calls;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceStepsOnTheTimeline) {
  float fill = 0;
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
  EXPECT_NEAR(box()->position().x, 7.5f, 1e-3);
}

TEST_F(SequenceTest, NestedDelayShiftsTheStepAndAnEndlessStepPlaysOnce) {
  Sequence& s = Tweens::Sequence().Append(Move({10, 0, 0}, 1.0f).SetDelay(0.5f).SetLoops(-1));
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
  outer.Kill(true);
  EXPECT_EQ(box()->position().x, 4);
  EXPECT_EQ(box()->localScale(), Vector3(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"inner end", "outer end"}));
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, RealTimeSequencePlaysThroughAPause) {
  world.time().timeScale = 0;
  Tweens::Sequence().Append(Move({10, 0, 0}, 0.5f)).AppendCallback(Note("shown")).SetUpdate(true);
  Run(5);
  EXPECT_EQ(box()->position().x, 10);
  EXPECT_EQ(calls, std::vector<std::string>{"shown"});
}

}  // namespace
