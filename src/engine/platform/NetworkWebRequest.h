#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "engine/platform/IWebRequest.h"

namespace engine {

// A web request over the network, as the reachability check needs it: the address counts as
// reachable when a connection to its host's web port opens within a few seconds. Each
// request runs on a thread of its own, so a slow or missing network never holds a frame; the
// answer waits until Poll hands it over on the game thread. Only https:// addresses are
// asked; anything else answers "not reachable" at the next Poll.
class NetworkWebRequest : public IWebRequest {
 public:
  void Get(const std::string& url, std::function<void(bool ok)> done) override;
  void Poll() override;

  static constexpr int kTimeoutMs = 4000;

 private:
  struct Pending {
    std::mutex mutex;
    bool finished = false;
    bool ok = false;
  };
  struct Waiting {
    std::shared_ptr<Pending> state;
    std::function<void(bool)> done;
  };
  std::vector<Waiting> waiting_;
};

}  // namespace engine
