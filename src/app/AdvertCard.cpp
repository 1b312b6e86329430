/*
 * Runs one full-screen advert at a time as a timed card and reports its stages through the
 * callbacks given to Present. Update counts the time down and ends in Close, which the close
 * button also uses. A rewarded card passes through Reward first and stays up for a short hold.
 * Banners are separate objects that are only switched on or off.
 */
#include "app/AdvertCard.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"

namespace game {

namespace {
// The translation of `term` with "{0}" replaced by `value`.
std::string Format(const char* term, int value) {
  std::string text = engine::Localization::Shared().Get(term);
  // Only the first placeholder is replaced; a text without one is returned unchanged.
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}
}  // namespace

void AdvertCard::Present(AdvertKind kind, AdvertCallbacks callbacks) {
  if (presenting_ && callbacks_.onClosed) callbacks_.onClosed();  // a card replaced by another
  kind_ = kind;
  callbacks_ = std::move(callbacks);
  presenting_ = true;
  // Must be cleared before ShowCountdown, which writes nothing while a reward is marked.
  rewarded_ = false;
  left_ = kind == AdvertKind::Rewarded ? rewardedSeconds : kind == AdvertKind::AppOpen ? appOpenSeconds
                                                                                         : interstitialSeconds;
  if (headline) headline->text = engine::Localization::Shared().Get("Ad.Title");
  ShowCountdown();
  if (cardLayer) cardLayer->SetActive(true);
  if (callbacks_.onShown) callbacks_.onShown();
}

void AdvertCard::Update() {
  if (!presenting_) return;
  left_ -= object()->world()->time().unscaledDeltaTime;
  if (left_ > 0) {
    ShowCountdown();
    return;
  }
  // The first time a rewarded card reaches 0 it pays and restarts the clock for the hold; the
  // second time it closes. With the default times that is 5 s plus 1 s.
  if (kind_ == AdvertKind::Rewarded && !rewarded_) {
    Reward();
    left_ = rewardedHoldSeconds;
    return;
  }
  Close();
}

void AdvertCard::ShowCountdown() {
  if (!countdownText || rewarded_) return;
  // Rounded up, so 4.2 s left shows 5 and the display does not reach 0 while time remains.
  const int seconds = static_cast<int>(std::ceil(left_));
  countdownText->text = Format(kind_ == AdvertKind::Rewarded ? "Ad.RewardIn" : "Ad.ClosesIn", seconds);
}

void AdvertCard::Reward() {
  rewarded_ = true;
  if (countdownText) countdownText->text = engine::Localization::Shared().Get("Ad.Rewarded");
  if (callbacks_.onRewarded) callbacks_.onRewarded();
}

void AdvertCard::Close() {
  // A second call does nothing, so onClosed runs once per card.
  if (!presenting_) return;
  presenting_ = false;
  if (cardLayer) cardLayer->SetActive(false);
  // Taken out first: the closing callback may present the next advert.
  AdvertCallbacks done = std::move(callbacks_);
  callbacks_ = {};
  if (done.onClosed) done.onClosed();
}

void AdvertCard::SetBannerShown(AdvertKind kind, bool shown) {
  engine::Object* banner = kind == AdvertKind::BigBanner ? bigBanner.get() : smallBanner.get();
  if (banner) banner->SetActive(shown);
}

}  // namespace game
