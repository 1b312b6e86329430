#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AdvertKind.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AdvertCard;

// A loaded advert: what the advertising network hands back for one load. It can be shown
// once.
struct LoadedAdvert {
  AdvertKind kind = AdvertKind::Rewarded;
  std::string unitId;
  bool shown = false;
  bool CanShowAd() const { return !shown; }
};

// What a shown advert reports, in the order a real network reports it: shown, then (for a
// rewarded advert watched to the end) rewarded, then closed. A failure to show reports
// only `onFailed`.
struct AdvertCallbacks {
  std::function<void()> onShown;
  std::function<void()> onRewarded;
  std::function<void()> onClosed;
  std::function<void(const std::string& error)> onFailed;
};

// The advertising network of this build: no network at all. Loads succeed after a short
// wait of real time, as a network's answer would come; a shown full-screen advert is an
// in-game card (AdvertCard) with a countdown and a close button, and banners are strips at
// the screen's edge. With `presentInstantly` (the headless game) nothing is drawn and a
// shown advert reports shown, rewarded and closed at once.
class LocalAdNetwork : public engine::ComponentT<LocalAdNetwork> {
 public:
  // Seconds of real time a load takes.
  float loadSeconds = 0.5f;
  // The card and banners; without one, adverts are presented instantly.
  engine::Ref<AdvertCard> card;
  // The headless game watches nothing: adverts complete at once.
  static bool presentInstantly;

  void VisitRefs(engine::RefVisitor& v) override { v(card); }
  void Update() override;

  // Requests an advert; `done` runs with it after the wait (or with null and an error).
  void Load(AdvertKind kind, const std::string& unitId,
            std::function<void(std::shared_ptr<LoadedAdvert>, const std::string& error)> done);
  // Shows a loaded full-screen advert (interstitial, rewarded, app-open).
  void Show(const std::shared_ptr<LoadedAdvert>& advert, AdvertCallbacks callbacks);
  // Shows or hides a loaded banner.
  void SetBannerShown(const std::shared_ptr<LoadedAdvert>& banner, bool shown);

  // Whether an advert card is on the screen now.
  bool presenting() const;

 private:
  struct PendingLoad {
    double readyAt = 0;
    std::shared_ptr<LoadedAdvert> advert;
    std::function<void(std::shared_ptr<LoadedAdvert>, const std::string&)> done;
  };
  std::vector<PendingLoad> pending_;
};

}  // namespace game
