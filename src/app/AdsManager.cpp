/*
 * Keeps one loaded advert per kind in a slot and passes it to the network when a show is
 * requested. Awake picks the single instance, OnEnable loads the app-open advert, and Start loads
 * the rest and subscribes to the shell's requests. Load and ShowFullScreen do the shared work,
 * taking the slot as a member pointer, and their callbacks hold a Ref so that a late answer cannot
 * reach a destroyed manager. For banners a separate wanted flag remembers the last request until
 * the banner has loaded.
 */
#include "app/AdsManager.h"

#include "app/AdRequests.h"
#include "app/AdsOnOff.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace game {

using engine::Log;

AdsManager* AdsManager::instance = nullptr;

void AdsManager::Awake() {
  // A later copy asks for its own destruction and leaves instance alone. The other lifecycle
  // methods compare instance with this, so such a copy neither loads nor subscribes.
  if (instance && instance != this) {
    object()->world()->Destroy(object());
    return;
  }
  instance = this;
  object()->world()->DontDestroyOnLoad(object());
  if (!network) network = GetComponent<LocalAdNetwork>();
}

void AdsManager::OnEnable() {
  if (instance == this) LoadAppOpenAd();
}

void AdsManager::Start() {
  if (instance != this) return;
  LoadInterstitialAd();
  LoadBanner();
  LoadRewardedAd();
  LoadBigBanner();
  // Records both banners as not wanted, so one that finishes loading later stays hidden until it
  // is asked for.
  hideBanner();
  hideBigBanner();
  // The shell screens' requests (the loading screen, the exit dialog).
  appOpenSub_ = AdRequests::appOpen().Subscribe([this] { ShowAppOpenAd(); });
  bannerSub_ = AdRequests::banner().Subscribe([this] { showBanner(); });
  interstitialSub_ = AdRequests::interstitial().Subscribe([this] { ShowInterAds(); });
}

void AdsManager::OnDestroy() {
  // A duplicate must not clear the pointer to the surviving manager. The subscribed lambdas hold a
  // plain this, so the survivor has to unsubscribe before it goes.
  if (instance != this) return;
  instance = nullptr;
  AdRequests::appOpen().Unsubscribe(appOpenSub_);
  AdRequests::banner().Unsubscribe(bannerSub_);
  AdRequests::interstitial().Unsubscribe(interstitialSub_);
}

// --- loading ---

void AdsManager::Load(AdvertKind kind, const std::string& unitId, Slot slot, std::function<void()> then) {
  this->*slot = nullptr;  // the previous advert of the kind is let go first
  LocalAdNetwork* net = network.get();
  if (!net) {
    Log::Info(AdvertKindName(kind) + " failed to load an ad with error : no advertising network");
    return;
  }
  // The answer may come after this manager is gone, so self is tested before the slot is touched.
  // That test also covers `then`, whose banner lambdas capture a plain this. On failure the slot
  // stays null and nothing here tries again.
  net->Load(kind, unitId, [self = engine::Ref<AdsManager>(this), kind, slot, then](std::shared_ptr<LoadedAdvert> ad,
                                                                                  const std::string& error) {
    if (!self) return;
    if (!ad) {
      Log::Info(AdvertKindName(kind) + " failed to load an ad with error : " + error);
      return;
    }
    Log::Info(AdvertKindName(kind) + " loaded.");
    self.get()->*slot = std::move(ad);
    if (then) then();
  });
}

void AdsManager::LoadRewardedAd() { Load(AdvertKind::Rewarded, RewardedID, &AdsManager::rewardedAd); }
void AdsManager::LoadInterstitialAd() { Load(AdvertKind::Interstitial, interstitialID, &AdsManager::interstitial); }
void AdsManager::LoadAppOpenAd() { Load(AdvertKind::AppOpen, AppOpenId, &AdsManager::appOpenAd); }

void AdsManager::LoadBanner() {
  // A banner asked for while it loads appears once it has loaded.
  Load(AdvertKind::Banner, bannerID, &AdsManager::bannerView, [this] { SetBanner(&AdsManager::bannerView, bannerWanted_, bannerWanted_); });
}

void AdsManager::LoadBigBanner() {
  Load(AdvertKind::BigBanner, bigBannerID, &AdsManager::bigBanner,
       [this] { SetBanner(&AdsManager::bigBanner, bigBannerWanted_, bigBannerWanted_); });
}

// --- showing ---

void AdsManager::ShowFullScreen(Slot slot, AdvertCallbacks callbacks, void (AdsManager::*reload)()) {
  // The slot and the network must both be set, which the callers check first. The local pointer
  // keeps the advert alive even when a reload empties the slot.
  std::shared_ptr<LoadedAdvert> ad = this->*slot;
  const std::string name = AdvertKindName(ad->kind);
  // Shared by the closed and failed callbacks, so either ending fetches a replacement when a
  // reload method was given.
  auto again = [self = engine::Ref<AdsManager>(this), reload] {
    if (self && reload) (self.get()->*reload)();
  };
  AdvertCallbacks wrapped;
  wrapped.onShown = [name, shown = std::move(callbacks.onShown)] {
    Log::Info(name + " full screen content opened.");
    if (shown) shown();
  };
  wrapped.onRewarded = std::move(callbacks.onRewarded);
  wrapped.onClosed = [name, again] {
    Log::Info(name + " full screen content closed.");
    again();
  };
  wrapped.onFailed = [name, again](const std::string& error) {
    Log::Info(name + " failed to open full screen content with error : " + error);
    again();
  };
  network->Show(ad, std::move(wrapped));
}

void AdsManager::ShowRewardedAd(std::function<void()> adReward) {
  // Neither early return calls adReward, and neither starts a new load.
  if (!rewardedAd || !network) {
    Log::Info("Rewarded ad is not ready yet.");
    return;
  }
  if (!rewardedAd->CanShowAd()) return;
  AdvertCallbacks callbacks;
  // Only the reward report starts the payment; closing the advert merely reloads. The coroutine
  // runs on the manager, so nothing is paid if the manager has gone by then.
  callbacks.onRewarded = [self = engine::Ref<AdsManager>(this), adReward = std::move(adReward)] {
    Log::Info("Rewarded ad granted a reward.");
    if (self) self->StartCoroutine(self->PayReward(adReward));
  };
  ShowFullScreen(&AdsManager::rewardedAd, std::move(callbacks), &AdsManager::LoadRewardedAd);
}

// Taken by value so that the coroutine owns its copy across the wait, after the network's callback
// may have been released.
engine::Routine AdsManager::PayReward(std::function<void()> adReward) {
  co_await engine::Wait(0.2);
  if (adReward) adReward();
}

void AdsManager::ShowInterAds() {
  if (!AdsOnOff::adsOnOffBool) return;
  // No reload method is passed, since the load at the end of this method already replaces the
  // advert; passing one would load again on closing.
  if (interstitial && network && interstitial->CanShowAd())
    ShowFullScreen(&AdsManager::interstitial, {}, nullptr);
  else
    Log::Info("Interstitial ad is not ready yet.");
  // Reloaded after every request, whether or not one could be shown.
  LoadInterstitialAd();
}

void AdsManager::ShowAppOpenAd() {
  if (!AdsOnOff::adsOnOffBool) return;
  // Unlike the interstitial, this one reloads only after closing or failing to open; a request
  // that finds none ready starts no load.
  if (appOpenAd && network && appOpenAd->CanShowAd())
    ShowFullScreen(&AdsManager::appOpenAd, {}, &AdsManager::LoadAppOpenAd);
  else
    Log::Info("App open ad is not ready yet.");
}

void AdsManager::SetBanner(Slot slot, bool shown, bool& wanted) {
  // Stored even without a network or a loaded banner, because the load callback reads it to decide
  // whether the banner appears.
  wanted = shown;
  if (network) network->SetBannerShown(this->*slot, shown);
}

void AdsManager::showBanner() {
  if (useBanners && AdsOnOff::adsOnOffBool) SetBanner(&AdsManager::bannerView, true, bannerWanted_);
}

void AdsManager::hideBanner() {
  // Hiding ignores the advert switch, so a banner already on screen can be removed after the
  // switch goes off.
  if (useBanners) SetBanner(&AdsManager::bannerView, false, bannerWanted_);
}

void AdsManager::showBigBanner() {
  if (useBanners && AdsOnOff::adsOnOffBool) SetBanner(&AdsManager::bigBanner, true, bigBannerWanted_);
}

void AdsManager::hideBigBanner() {
  if (useBanners) SetBanner(&AdsManager::bigBanner, false, bigBannerWanted_);
}

}  // namespace game
