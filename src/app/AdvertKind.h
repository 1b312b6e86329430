#pragma once
#include <string>

namespace game {

// The kinds of advert the game shows: the small banner, the large 300 x 250 banner, the
// full-screen interstitial, the rewarded advert and the app-open advert.
enum class AdvertKind { Banner, BigBanner, Interstitial, Rewarded, AppOpen };

// "Rewarded ad", "Interstitial ad"...: how the log lines name each kind.
std::string AdvertKindName(AdvertKind kind);

}  // namespace game
