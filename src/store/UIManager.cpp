#include "store/UIManager.h"

#include "app/AudioManager.h"
#include "engine/core/Object.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Log.h"
#include "player/PlayerInteractionHanlder.h"
#include "store/MarketManager.h"

namespace game {

UIManager* UIManager::instance = nullptr;

void UIManager::Awake() {
  instance = this;
  // A language switched from anywhere (settings, tests) redraws the store's texts too.
  localizationSub_ = engine::Localization::Shared().onLanguageChanged.Subscribe([this] { onLanguageUpdate.Invoke(); });
}

void UIManager::OnDestroy() {
  engine::Localization::Shared().onLanguageChanged.Unsubscribe(localizationSub_);
  if (instance == this) instance = nullptr;
}

void UIManager::ShowStoreUI() {
  if (storeParent) storeParent->SetActive(true);
}

void UIManager::CloseStoreUI() {
  if (storeParent) storeParent->SetActive(false);
}

void UIManager::ChangeLanguage() { onLanguageUpdate.Invoke(); }

void UIManager::ShowAtmPanel() {
  if (atmPanel) atmPanel->SetActive(true);
  if (IAdvertising* ads = Advertising()) ads->ShowBigBanner();
  if (auto* handler = InteractionHandler()) handler->canInteract = false;
}

void UIManager::WatchAtmAd() {
  IAdvertising* ads = Advertising();
  if (!ads) {
    engine::Log::Info("ATM advert skipped: no advertising");
    return;
  }
  ads->ShowRewardedAd([self = engine::Ref<UIManager>(this)] {
    if (self) self->AtmReward();
  });
}

void UIManager::AtmReward() {
  if (MarketManager* hub = MarketManager::instance) hub->UpdatePlayerCash(50, true);
  CloseAtmPanel();
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->subTaskCompleteClip);
}

void UIManager::CloseAtmPanel() {
  if (atmPanel) atmPanel->SetActive(false);
  if (IAdvertising* ads = Advertising()) ads->HideBigBanner();
  if (auto* handler = InteractionHandler()) handler->canInteract = true;
}

IAdvertising* UIManager::Advertising() {
  return FindPartner(object() ? object()->world() : nullptr, adsManager);
}

PlayerInteractionHanlder* UIManager::InteractionHandler() const {
  MarketManager* hub = MarketManager::instance;
  return hub ? hub->playerInteractionHandler.get() : nullptr;
}

}  // namespace game
