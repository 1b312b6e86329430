#pragma once
#include <string_view>

#include "engine/platform/IWebRequest.h"

namespace engine {

// The web request of this build: it never touches the network and answers every request
// from a setting, "online" (the default) or "offline".
class LocalWebRequest : public IWebRequest {
 public:
  explicit LocalWebRequest(std::string_view setting = "online");

  // Answers at once, with the setting.
  void Get(const std::string& url, std::function<void(bool ok)> done) override;

  // "online" or "offline"; anything else is logged and changes nothing (returns false).
  bool SetSetting(std::string_view setting);
  bool online() const { return online_; }
  int requestCount() const { return requests_; }

 private:
  bool online_ = true;
  int requests_ = 0;
};

}  // namespace engine
