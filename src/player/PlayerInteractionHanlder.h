#pragma once
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/scene/Ray.h"
#include "engine/tween/TweenHandle.h"
#include "player/IInteractable.h"
#include "player/IShowOutLine.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class Inventory;
class IPickable;

// What the player aims at and uses. Each frame a ray from the centre of the first-person
// camera finds the object in front of the player, shows its outline and colours the
// interact button's ring; the interact button (or the "Interact" key), a tap on the object,
// pressing and holding to lift furniture, and holding the button to fill a cabinet act on it.
class PlayerInteractionHanlder : public engine::ComponentT<PlayerInteractionHanlder> {
 public:
  bool canInteract = true;
  engine::Ref<engine::Object> interactButton;
  engine::Ref<engine::ui::Image> interactBtnOutline;
  engine::Ref<engine::ui::Image> screenDot;
  engine::Ref<engine::Object> handImage;
  engine::Color interactNormal{1, 1, 1, 1};
  engine::Color interactGreen{0, 1, 0, 1};
  engine::Color interactRed{1, 0, 0, 1};
  engine::Ref<engine::ui::Image> holdFillImage;
  float touchThresholdTime = 3;
  bool isTouchHold = false;
  float holdDuration = 0;
  engine::Ref<engine::Camera> _camera;
  float maxRayDistance = 2;
  engine::LayerMask interactLayer;
  engine::Ref<engine::Object> currentObj;
  engine::Ref<IShowOutLine> currentOutlineInterface;
  engine::Touch theTouch;
  engine::Vector2 touchStartPosition{0, 0};
  engine::Vector2 touchEndPosition{0, 0};
  engine::Ray outlineRay;
  engine::Ref<Inventory> playerInventory;
  engine::Ref<engine::ui::Button> buttonInteract;
  float eventDelayTime = 0.1f;
  float currentTime = 0;
  bool isHoldingToPlaceProducts = false;
  engine::Ref<IInteractable> placeProductsInterface;
  engine::TweenHandle interactBtnTween;

  void Awake() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void CanInteract(bool status) { canInteract = status; }
  void AddLayerMask(int layerToAdd);
  void RemoveLayerMask(int layerToRemove);
  void InteractButtonStatus(bool status);
  void SetOutlineColor(bool green);
  void ScreenDotStatus(bool status);
  // Bound to the press and release of the interact button.
  void IteractButtonDown();
  void InteractButtonUp();
  bool IsPointerOverUI() const;

  // The steps of a frame, public for the panels and tests that drive them.
  void DisableCurrentOutline();
  void SetNewCurrentOutline(IShowOutLine* _outlineInterface);
  void ResetTouchHold();
  void OnScreenInput();
  void CheckHoldToPlaceProducts();
  void CheckHoldingTouch();
  void PlayertapOnScreen();
  void CheckTapInput(const engine::Vector2& touchEndPos);
  void PickFurniture();

 private:
  void Aim();
  void OnAimHit(engine::Object* hit);
  void OnAimMiss();
  void PointerDeviceInput(engine::Input& input);
  void TouchInput(engine::Input& input);
  void KitButtonInput(engine::Input& input);
  void SetFill(float amount);
  void SetImageColor(engine::ui::Image* image, const engine::Color& color);
  void ShowHandImage(bool shown);
  bool CarryingDeliveryBox() const;
  IPickable* Pickable(engine::Object* obj) const;
  float FrameTime() const;
  engine::Input& input() const;
};

}  // namespace game

// The classes this one refers to, complete for every file that includes it.
#include "player/Inventory.h"
