/*
 * Answers web requests from a flag that SetSetting changes, without opening a connection; the
 * callback runs before Get returns.
 */
#include "engine/platform/LocalWebRequest.h"

#include <string>

#include "engine/platform/Log.h"

namespace engine {

LocalWebRequest::LocalWebRequest(std::string_view setting) { SetSetting(setting); }

void LocalWebRequest::Get(const std::string& /*url*/, std::function<void(bool ok)> done) {
  // Counted before the callback runs, so requestCount read inside it includes this request.
  ++requests_;
  if (done) done(online_);
}

bool LocalWebRequest::SetSetting(std::string_view setting) {
  if (setting == "online") {
    online_ = true;
  } else if (setting == "offline") {
    online_ = false;
  } else {
    Log::Warning("network setting \"" + std::string(setting) + "\" ignored: use \"online\" or \"offline\"");
    return false;
  }
  return true;
}

}  // namespace engine
