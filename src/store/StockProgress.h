#pragma once
#include <functional>

#include "store/StorePartners.h"

namespace game {

// The progress that stock work earns: challenge steps (selling a pet, binning an empty
// box) go to the store's challenge system, experience to the experience keeper (or, while
// the store has none, onto the store's record). A missing challenge system is skipped.
struct StockProgress {
  static void Challenge(HubChallenge type, int amount);
  static void Experience(int amount);
  // Set by the experience keeper while it runs.
  static std::function<void(int amount)> addExperience;
};

}  // namespace game
