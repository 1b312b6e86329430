/*
 * Gives each advert kind the fixed name used in log lines.
 */
#include "app/AdvertKind.h"

namespace game {

std::string AdvertKindName(AdvertKind kind) {
  switch (kind) {
    case AdvertKind::Banner: return "Banner view";
    case AdvertKind::BigBanner: return "Big banner view";
    case AdvertKind::Interstitial: return "Interstitial ad";
    case AdvertKind::Rewarded: return "Rewarded ad";
    case AdvertKind::AppOpen: return "App open ad";
  }
  // Reached only by a value outside the enumerators, such as a bad cast.
  return "Ad";
}

}  // namespace game
