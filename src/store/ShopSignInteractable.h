#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Outline.h"
#include "player/IInteractable.h"
#include "player/IShowOutLine.h"
#include "store/StoreHandler.h"

namespace game {

// The sign on the shop's door: used, it turns between open and closed, and its first use
// of the day starts the clock. Once the day is over it stays closed and tells the player
// what is left to do before the day's summary. The shop's open state it turns is the
// store component's `isStoreOpen` (its own `shopHandler`, else the running store's).
class ShopSignInteractable : public engine::ComponentT<ShopSignInteractable>, public IInteractable, public IShowOutLine {
 public:
  engine::Ref<StoreHandler> shopHandler;
  engine::Ref<engine::Outline> openSignOutline;
  engine::Ref<engine::Outline> closedSignOutline;
  bool isShopOpen = false;
  engine::Ref<engine::Object> shopOpenSign;
  engine::Ref<engine::Object> shopClosedSign;
  engine::Ref<engine::Collider> boxCollider;
  bool isTutorialPart = false;
  engine::Ref<engine::Object> arrow;
  engine::Ref<engine::Outline> currentOutline;
  bool showingAlert = false;

  void Awake() override;
  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void InteractionLogic() override;
  void ShowOutline() override;
  void HideOutline() override;
  void ManualShopClose();
  void MakeTutorialPart();
  void OnShopOpen();
  void OnShopClosed();
  engine::Routine ShopStatus();

 private:
  void SetStoreOpen(bool open);
  StoreHandler* Store();
  void RefuseAfterDayEnd();
};

}  // namespace game
