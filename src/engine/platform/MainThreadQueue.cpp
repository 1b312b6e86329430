/*
 * Collects callbacks under a mutex and runs them in Drain on the calling thread, with the mutex
 * released.
 */
#include "engine/platform/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> callback) {
  // An empty function would throw when Drain calls it.
  if (!callback) return;
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(callback));
}

size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole batch out lets a callback call Post without locking mutex_ twice.
    batch.swap(pending_);
  }
  for (auto& callback : batch) {
    // Nothing thrown may cross a frame.
    try {
      callback();
    } catch (const std::exception& e) {
      Log::Error(std::string("main-thread callback failed: ") + e.what());
    } catch (...) {
      Log::Error("main-thread callback failed");
    }
  }
  return batch.size();
}

size_t MainThreadQueue::pendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace engine
