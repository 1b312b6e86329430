/*
 * Plays the part of an advert network inside the game: each load succeeds after a set delay, and
 * adverts are shown on a card in the scene. Load queues a request, Update answers the due ones,
 * and Show uses an advert up and reports through its callbacks.
 */
#include "app/LocalAdNetwork.h"

#include "app/AdvertCard.h"
#include "engine/core/World.h"

namespace game {

bool LocalAdNetwork::presentInstantly = false;

void LocalAdNetwork::Load(AdvertKind kind, const std::string& unitId,
                          std::function<void(std::shared_ptr<LoadedAdvert>, const std::string&)> done) {
  auto advert = std::make_shared<LoadedAdvert>();
  advert->kind = kind;
  advert->unitId = unitId;
  // Unscaled time, so that loads still come due while the game is paused.
  const double now = object()->world()->time().unscaledTime;
  pending_.push_back({now + loadSeconds, std::move(advert), std::move(done)});
}

void LocalAdNetwork::Update() {
  const double now = object()->world()->time().unscaledTime;
  // Answers are handed out after the loop: an answer may start another load.
  std::vector<PendingLoad> ready;
  std::erase_if(pending_, [&](PendingLoad& p) {
    // Not due yet, so it stays in the queue; due entries are moved out and then erased.
    if (p.readyAt > now) return false;
    ready.push_back(std::move(p));
    return true;
  });
  for (PendingLoad& p : ready)
    if (p.done) p.done(p.advert, "");
}

void LocalAdNetwork::Show(const std::shared_ptr<LoadedAdvert>& advert, AdvertCallbacks callbacks) {
  if (!advert || !advert->CanShowAd()) {
    if (callbacks.onFailed) callbacks.onFailed("the advert was already shown");
    return;
  }
  // Marked before any callback runs, so code called from one already finds the advert used.
  advert->shown = true;
  AdvertCard* view = card.get();
  // Without a card the whole showing happens inside this call: shown, the reward for a rewarded
  // advert, then closed. Callers must be ready for these callbacks before Show returns.
  if (presentInstantly || !view) {
    if (callbacks.onShown) callbacks.onShown();
    if (advert->kind == AdvertKind::Rewarded && callbacks.onRewarded) callbacks.onRewarded();
    if (callbacks.onClosed) callbacks.onClosed();
    return;
  }
  view->Present(advert->kind, std::move(callbacks));
}

void LocalAdNetwork::SetBannerShown(const std::shared_ptr<LoadedAdvert>& banner, bool shown) {
  if (!banner || presentInstantly) return;
  if (AdvertCard* view = card.get()) view->SetBannerShown(banner->kind, shown);
}

bool LocalAdNetwork::presenting() const { return card && card->presenting(); }

}  // namespace game
