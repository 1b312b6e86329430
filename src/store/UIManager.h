#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "store/StorePartners.h"

namespace engine {
class Object;
}

namespace game {

class PlayerInteractionHanlder;

// The store scene's single screen manager: the ordering screen, the cash machine panel and
// the language-change notification that every translated text listens to.
class UIManager : public engine::ComponentT<UIManager> {
 public:
  static UIManager* instance;

  engine::Ref<engine::Object> storeParent;  // the ordering screen
  engine::Ref<engine::Object> atmPanel;     // the cash machine panel
  engine::Ref<IAdvertising> adsManager;     // found in the scene when not set

  // Raised when the player picks another language; translated texts redraw themselves.
  engine::Event<> onLanguageUpdate;

  void Awake() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override { v(storeParent)(atmPanel)(adsManager); }

  void ShowStoreUI();
  void CloseStoreUI();
  void ChangeLanguage();

  // The cash machine: a free top-up of 50 cash for watching a rewarded advert.
  void ShowAtmPanel();
  void WatchAtmAd();
  void AtmReward();
  void CloseAtmPanel();

 private:
  IAdvertising* Advertising();
  PlayerInteractionHanlder* InteractionHandler() const;
  engine::Event<>::Id localizationSub_ = 0;
};

}  // namespace game
