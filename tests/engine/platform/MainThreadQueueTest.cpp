/*
 * Checks that callbacks posted from several threads wait until Drain runs them on its calling
 * thread, in posting order. Drain returns how many it handled, counting those that throw, and a
 * World drains its queue during Step.
 */
#include "engine/platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

using namespace engine;

TEST(MainThreadQueueTest, CallbacksPostedFromOtherThreadsRunOnTheDrainingThread) {
  MainThreadQueue queue;
  const auto gameThread = std::this_thread::get_id();
  int ran = 0;  // plain int: only the draining thread may touch it
  int elsewhere = 0;
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t)
    posters.emplace_back([&] {
      for (int i = 0; i < 500; ++i)
        queue.Post([&] {
          ++ran;
          if (std::this_thread::get_id() != gameThread) ++elsewhere;
        });
    });
  // Joining first guarantees that all 4 × 500 posts are in before the queue is counted.
  for (auto& p : posters) p.join();
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(queue.pendingCount(), 2000u);
  EXPECT_EQ(queue.Drain(), 2000u);
  EXPECT_EQ(ran, 2000);
  EXPECT_EQ(elsewhere, 0);
}

TEST(MainThreadQueueTest, RunsInOrderAndLeavesLatePostsForTheNextDrain) {
  MainThreadQueue queue;
  std::vector<int> order;
  queue.Post([&] {
    order.push_back(1);
    // Posted during a drain, so it waits for the next one; otherwise a callback that posts itself
    // again could keep Drain from returning.
    queue.Post([&] { order.push_back(3); });
  });
  queue.Post([&] { order.push_back(2); });
  EXPECT_EQ(queue.Drain(), 2u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueueTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  MainThreadQueue queue;
  int ran = 0;
  Log::Clear();
  queue.Post([] { throw std::runtime_error("advert SDK failed"); });
  queue.Post([&] { ++ran; });
  EXPECT_EQ(queue.Drain(), 2u);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(Log::Contains("advert SDK failed"));
}

TEST(MainThreadQueueTest, TheWorldDrainsItOncePerFrame) {
  World world;
  auto& queue = world.System<MainThreadQueue>();
  int ran = 0;
  // The immediate join makes sure the post has arrived before Step.
  std::thread([&] { queue.Post([&] { ++ran; }); }).join();
  EXPECT_EQ(ran, 0);
  world.Step(1 / 60.f);
  EXPECT_EQ(ran, 1);
  world.Step(1 / 60.f);
  EXPECT_EQ(ran, 1);
}
