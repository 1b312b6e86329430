#pragma once
#include <memory>

#include "engine/core/Subsystem.h"
#include "engine/platform/IWebRequest.h"
#include "engine/platform/LocalWebRequest.h"

namespace engine {

// The world's web requests. A world answers them with the local web service (no network,
// online unless set otherwise), as headless runs and tests want; the window program puts
// the network's own requests in its place. Answers reach their callbacks on the game thread,
// before the frame's updates.
class WebAccess : public Subsystem {
 public:
  WebAccess() : request_(std::make_unique<LocalWebRequest>()) {}

  IWebRequest& request() { return *request_; }
  // The local web service, or null once another has taken its place.
  LocalWebRequest* local() { return dynamic_cast<LocalWebRequest*>(request_.get()); }
  void SetRequest(std::unique_ptr<IWebRequest> request) {
    if (request) request_ = std::move(request);
  }

  int order() const override { return -900; }
  void BeforeUpdate(World&) override { request_->Poll(); }

 private:
  std::unique_ptr<IWebRequest> request_;
};

}  // namespace engine
