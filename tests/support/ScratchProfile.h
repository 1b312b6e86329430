#pragma once
// A player profile of its own for one test: a temporary data folder, saves written at once,
// the preferences of a first start and quiet logs; all put back when it goes. Declare it
// before the world, so that the world's last saves land in it too.
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/TempFolder.h"

namespace engine::testing {

class ScratchProfile {
 public:
  ScratchProfile() {
    AppPaths::SetDataFolder(temp_.path());
    SaveQueue::Shared().SetSynchronous(true);
    PlayerPrefs::Reload();
    Log::SetEcho(false);
  }
  ~ScratchProfile() {
    SaveQueue::Shared().Flush();
    AppPaths::SetDataFolder({});
    PlayerPrefs::Reload();
    Log::SetEcho(true);
  }
  ScratchProfile(const ScratchProfile&) = delete;
  ScratchProfile& operator=(const ScratchProfile&) = delete;

 private:
  TempFolder temp_;
};

}  // namespace engine::testing
