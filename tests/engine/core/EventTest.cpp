#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using namespace engine;

namespace {

class EventTest : public ::testing::Test {
 protected:
  Event<int> changed;
  std::vector<std::string> calls;
};

TEST_F(EventTest, HandlerThatUnsubscribesItselfRunsThisTimeOnly) {
  Event<int>::Id self = 0;
  self = changed.Subscribe([&](int v) {
    calls.push_back("once " + std::to_string(v));
    changed.Unsubscribe(self);
  });
  changed.Subscribe([&](int v) { calls.push_back("always " + std::to_string(v)); });
  changed.Invoke(1);
  changed.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"once 1", "always 1", "always 2"}));
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(EventTest, HandlerThatUnsubscribesAnotherDuringTheEvent) {
  Event<int>::Id first = 0, last = 0;
  first = changed.Subscribe([&](int) { calls.push_back("first"); });
  changed.Subscribe([&](int) {
    calls.push_back("middle");
    changed.Unsubscribe(first);  // already ran this time
    changed.Unsubscribe(last);   // not yet: skipped from now on
  });
  last = changed.Subscribe([&](int) { calls.push_back("last"); });
  changed.Invoke(0);
  changed.Invoke(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "middle", "middle"}));
}

TEST_F(EventTest, HandlerAddedDuringTheEventRunsFromTheNextOneAndRaisingAgainNests) {
  bool added = false;
  changed.Subscribe([&](int v) {
    calls.push_back("outer " + std::to_string(v));
    if (!added) {
      added = true;
      for (int i = 0; i < 16; ++i) changed.Subscribe([](int) {});  // grows the list under the loop
      changed.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
    }
    if (v == 2) changed.Invoke(3);
  });
  changed.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer 1"}));
  calls.clear();
  changed.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer 2", "outer 3", "late 3", "late 2"}));
}

TEST_F(EventTest, ClearDuringTheEventStopsTheRest) {
  changed.Subscribe([&](int) {
    calls.push_back("a");
    changed.Clear();
  });
  changed.Subscribe([&](int) { calls.push_back("b"); });
  changed.Invoke(0);
  changed.Invoke(0);
  EXPECT_EQ(calls, std::vector<std::string>{"a"});
  EXPECT_EQ(changed.count(), 0);
}

}  // namespace
