#pragma once
#include "app/AdvertKind.h"
#include "app/LocalAdNetwork.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// How the local advertising network shows its adverts on the screen: a modal card with a
// countdown and a close button for the full-screen kinds, and two banners at the top edge
// of the screen (the small strip and the large box) whose only input is their own close
// button. The countdown runs on real time, so it runs in a paused game too.
//
// A rewarded card reports its reward when the countdown reaches 0 and then closes itself;
// closed earlier, it pays nothing. The other cards close themselves at 0. The close button
// (and Escape) close a card at any time.
class AdvertCard : public engine::ComponentT<AdvertCard> {
 public:
  engine::Ref<engine::Object> cardLayer;  // the modal card, shown while an advert runs
  engine::Ref<engine::ui::Text> headline;
  engine::Ref<engine::ui::Text> countdownText;
  engine::Ref<engine::Object> smallBanner;
  engine::Ref<engine::Object> bigBanner;
  float rewardedSeconds = 5, interstitialSeconds = 5, appOpenSeconds = 3;
  float rewardedHoldSeconds = 1;  // "reward earned" stays up before the card goes

  void VisitRefs(engine::RefVisitor& v) override { v(cardLayer)(headline)(countdownText)(smallBanner)(bigBanner); }
  void Update() override;

  void Present(AdvertKind kind, AdvertCallbacks callbacks);
  // The card's close button.
  void Close();
  bool presenting() const { return presenting_; }
  void SetBannerShown(AdvertKind kind, bool shown);
  // The banners' own close buttons.
  void CloseSmallBanner() { SetBannerShown(AdvertKind::Banner, false); }
  void CloseBigBanner() { SetBannerShown(AdvertKind::BigBanner, false); }

 private:
  void ShowCountdown();
  void Reward();

  AdvertKind kind_ = AdvertKind::Interstitial;
  AdvertCallbacks callbacks_;
  bool presenting_ = false;
  bool rewarded_ = false;
  float left_ = 0;
};

}  // namespace game
