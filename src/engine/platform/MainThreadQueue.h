#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

// Callbacks from other threads (adverts, analytics) wait here until the game thread runs
// them, so game state is only ever touched from the frame loop. Post from any thread; the
// world drains the queue once per frame before the updates. Also usable without a world.
class MainThreadQueue : public Subsystem {
 public:
  void Post(std::function<void()> callback);
  // Runs, in posting order, the callbacks posted before the call; one posted while draining
  // waits for the next drain. A callback that throws is logged and the rest still run.
  // Returns how many ran.
  size_t Drain();
  size_t pendingCount() const;

  int order() const override { return -1000; }
  void BeforeUpdate(World&) override { Drain(); }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
