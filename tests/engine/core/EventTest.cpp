/*
 * Checks what an Event does when its handler list changes, above all while Invoke is running.
 * Handlers append text to a shared list of calls, so both the order and the number of runs can be
 * compared. The first fixture uses free handlers that unsubscribe, add, clear or raise the event
 * again from inside a call. The second adds a World and handlers tied to an owning object or
 * component, which must fall silent once that owner is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class EventTest : public ::testing::Test {
 protected:
  Event<int> changed;
  std::vector<std::string> calls;
};

TEST_F(EventTest, HandlerThatUnsubscribesItselfRunsThisTimeOnly) {
  // Declared before subscribing because the handler captures it by reference: the id is known only
  // when Subscribe returns, and the handler reads it later, during Invoke.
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

// Handlers added during a call wait for the next Invoke, and a nested Invoke counts as one.
// Invoke(2) therefore runs "outer 2", then the whole inner event ("outer 3", "late 3"), and only
// then its own remaining "late 2".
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

// The second Invoke shows that the list is really empty and not merely cut off for the first call.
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

// A shop component that hears a shared event while it exists.
class Listener : public ComponentT<Listener> {
 public:
  void Listen(Event<int>& e, std::vector<std::string>& log) {
    // Passing this as the owner ties the handler to the component's life. The log is captured by
    // reference, so it must outlive the subscription.
    e.Subscribe(this, [this, &log](int v) { log.push_back(object()->name() + " " + std::to_string(v)); });
  }
};

class OwnedHandlerTest : public EventTest {
 protected:
  Listener* Make(const std::string& name) {
    Listener* l = world.CreateObject(name)->AddComponent<Listener>();
    l->Listen(changed, calls);
    return l;
  }
  // Being a member of the derived fixture, the world is destroyed before the event and the call
  // list in the base, so both still exist while its components go away.
  World world;
};

TEST_F(OwnedHandlerTest, HandlerGoesWithItsOwnerHoweverTheOwnerGoes) {
  // Destroyed now, destroyed at the frame's end (gone from the call already), or only the
  // owning component destroyed while its object stays.
  Listener* now = Make("Now");
  Listener* later = Make("Later");
  Listener* part = Make("Part");
  Make("Stays");
  changed.Subscribe(world.CreateObject("Plain"), [&](int v) { calls.push_back("plain " + std::to_string(v)); });
  EXPECT_EQ(changed.count(), 5);
  world.DestroyImmediate(now->object());
  world.Destroy(later->object());
  world.Destroy(part);
  changed.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"Stays 1", "plain 1"}));
  // Five handlers less the three whose owners are gone. This holds before any Step, so the
  // deferred destructions already count.
  EXPECT_EQ(changed.count(), 2);
  world.Step(0.1f);
  changed.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"Stays 1", "plain 1", "Stays 2", "plain 2"}));
}

TEST_F(OwnedHandlerTest, OwnerDestroyedByAnEarlierHandlerOfTheSameEventIsNotCalled) {
  Listener* victim = nullptr;
  // The victim is captured by reference because it does not exist yet. This handler must be
  // subscribed first so that it runs before the victim's own, and the event is raised just once
  // because the pointer is stale afterwards.
  changed.Subscribe([&](int) {
    calls.push_back("sold");
    world.DestroyImmediate(victim->object());  // frees the component whose handler is next
  });
  victim = Make("Victim");
  Make("Witness");
  changed.Invoke(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"sold", "Witness 7"}));
}

TEST_F(OwnedHandlerTest, CopiedEventStartsEmptyAndAssignedEventKeepsItsOwnHandlers) {
  changed.Subscribe([&](int v) { calls.push_back("original " + std::to_string(v)); });
  Event<int> copy = changed;
  EXPECT_EQ(copy.count(), 0);
  copy.Invoke(1);
  EXPECT_TRUE(calls.empty());
  const Event<int>::Id mine = copy.Subscribe([&](int v) { calls.push_back("copy " + std::to_string(v)); });
  // Assignment neither brings in the handlers of the right-hand side nor drops those already here,
  // so only "copy 2" is recorded.
  copy = changed;
  copy.Invoke(2);
  EXPECT_EQ(calls, std::vector<std::string>{"copy 2"});
  changed.Unsubscribe(mine);  // an id of the copy never names a handler of the original
  changed.Invoke(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"copy 2", "original 3"}));
}

}  // namespace
