#pragma once
#include "engine/core/Event.h"

namespace game {

// Where the shell screens ask for adverts. The advert glue subscribes while it exists;
// with no subscriber a request simply shows nothing.
struct AdRequests {
  static engine::Event<>& appOpen();
  static engine::Event<>& banner();
  static engine::Event<>& interstitial();
};

}  // namespace game
