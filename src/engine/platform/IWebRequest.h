#pragma once
#include <functional>
#include <string>

namespace engine {

// A plain web request, as the reachability check uses it: was the address reachable?
class IWebRequest {
 public:
  virtual ~IWebRequest() = default;
  // Calls `done` with true when the request succeeded. `done` runs on the game thread.
  virtual void Get(const std::string& url, std::function<void(bool ok)> done) = 0;
  // Hands finished answers to their callbacks; the world calls it once a frame.
  virtual void Poll() {}
};

}  // namespace engine
