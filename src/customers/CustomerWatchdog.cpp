/*
 * Remembers the best distance of a leg and the time without progress, granting one replan before
 * giving up.
 */
#include "customers/CustomerWatchdog.h"

namespace game {

void CustomerWatchdog::Begin(float distance) {
  best_ = distance;
  stalled_ = 0;
  replanned_ = false;
}

CustomerWatchdog::Verdict CustomerWatchdog::Watch(float distance, bool pathEndsShort, float dt) {
  // From a best of 5.0, 4.95 still counts as stalling, 4.85 as progress.
  if (distance < best_ - progressStep) {
    best_ = distance;
    stalled_ = 0;
  } else {
    stalled_ += dt;
  }
  if (!pathEndsShort && stalled_ < stallSeconds) return Verdict::Fine;
  if (!replanned_) {
    replanned_ = true;
    stalled_ = 0;
    best_ = distance;
    ++replans;
    return Verdict::Replan;
  }
  ++giveUps;
  return Verdict::GiveUp;
}

}  // namespace game
