#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/LocalAdNetwork.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "store/StorePartners.h"

namespace game {

// The advert glue every part of the game asks for adverts: it loads each kind from the
// advertising network, reloads after use, shows on request and hands rewards back to the
// caller. One instance lives for the whole run (a later copy removes itself).
//
//   AdsManager::instance->ShowRewardedAd([hub = engine::Ref<MarketManager>(hub)] {
//     if (hub) hub->UpdatePlayerCash(15, true);   // runs only when the advert was watched
//   });
//
// A rewarded advert pays 0.2 s after the network reports the reward; one closed early, or
// asked for while none is loaded, pays nothing and leaves the caller's panel as it was.
// Banners, interstitials and app-open adverts need the advert switch (AdsOnOff).
class AdsManager : public engine::ComponentT<AdsManager>, public IAdvertising {
 public:
  static AdsManager* instance;

  bool useBanners = true;
  std::string bannerID = "local-banner";
  int32_t bannerPosition = 0;  // the top edge
  std::string bigBannerID = "local-big-banner";
  int32_t bigBannerPosition = 0;
  std::shared_ptr<LoadedAdvert> bannerView, bigBanner;
  std::string interstitialID = "local-interstitial";
  std::shared_ptr<LoadedAdvert> interstitial;
  std::string RewardedID = "local-rewarded";
  std::shared_ptr<LoadedAdvert> rewardedAd;
  std::string AppOpenId = "local-app-open";
  int32_t screenorientation = 0;
  std::shared_ptr<LoadedAdvert> appOpenAd;
  engine::Ref<LocalAdNetwork> network;  // on the same object when not set

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override { v(network); }

  void ShowRewardedAd(std::function<void()> adReward) override;
  void ShowInterAds();
  void ShowAppOpenAd();
  void showBanner();
  void hideBanner();
  void showBigBanner();
  void hideBigBanner();
  void ShowBigBanner() override { showBigBanner(); }
  void HideBigBanner() override { hideBigBanner(); }

  void LoadRewardedAd();
  void LoadInterstitialAd();
  void LoadAppOpenAd();
  void LoadBanner();
  void LoadBigBanner();

 private:
  using Slot = std::shared_ptr<LoadedAdvert> AdsManager::*;
  void Load(AdvertKind kind, const std::string& unitId, Slot slot, std::function<void()> then = {});
  // `reload` (when given) runs when the advert closes or fails to open.
  void ShowFullScreen(Slot slot, AdvertCallbacks callbacks, void (AdsManager::*reload)());
  void SetBanner(Slot slot, bool shown, bool& wanted);
  engine::Routine PayReward(std::function<void()> adReward);

  bool bannerWanted_ = false, bigBannerWanted_ = false;
  engine::Event<>::Id appOpenSub_ = 0, bannerSub_ = 0, interstitialSub_ = 0;
};

}  // namespace game
