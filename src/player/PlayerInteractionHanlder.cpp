/*
 * Turns each frame's aim ray and the player's presses into calls on the object in view. Update
 * first ends holds on release, then Aim casts the ray, and OnAimHit or OnAimMiss sets currentObj
 * before reading input, which relies on it. Two holds keep separate state: isTouchHold with
 * holdDuration lifts furniture, isHoldingToPlaceProducts with currentTime repeats a placement.
 * OnScreenInput steps both timers and runs on a hit, so a frame that misses leaves them where they
 * are.
 */
#include "player/PlayerInteractionHanlder.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SignalColours.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "player/IInteractable.h"
#include "player/IHoldToPlace.h"
#include "player/IPickable.h"
#include "player/IShowOutLine.h"
#include "player/Inventory.h"
#include "player/PlayerServices.h"

namespace game {

namespace {
constexpr const char* kInteractButtonName = "Interact";
constexpr float kTapRayExtra = 3;  // a tap reaches a little further than the aim
}  // namespace

void PlayerInteractionHanlder::Awake() {
  canInteract = true;
  playerInventory = GetComponent<Inventory>();
  if (interactButton) buttonInteract = interactButton->GetComponent<engine::ui::Button>();
}

void PlayerInteractionHanlder::VisitRefs(engine::RefVisitor& v) {
  v(interactButton)(interactBtnOutline)(screenDot)(handImage)(holdFillImage)(_camera)(currentObj);
  v(currentOutlineInterface)(playerInventory)(buttonInteract)(placeProductsInterface);
}

void PlayerInteractionHanlder::Update() {
  engine::Input& in = input();
  // A release always ends the holds, even on a frame the aim finds nothing.
  if (in.GetButtonUp(kInteractButtonName)) InteractButtonUp();
  if (!canInteract) {
    ShowHandImage(false);
    return;
  }
  Aim();
}

void PlayerInteractionHanlder::Aim() {
  if (!_camera) return;
  engine::Transform* cam = _camera->transform();
  const engine::Vector3 forward = cam->forward();
  const float length = glm::length(forward);
  outlineRay.origin = cam->position();
  // Normalised so that maxRayDistance is a true length; a forward vector of almost no length gives
  // a zero direction instead of dividing by zero.
  outlineRay.direction = length > 1e-5f ? forward / length : engine::Vector3(0, 0, 0);
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(outlineRay.origin, outlineRay.direction, hit, maxRayDistance, interactLayer.value))
    OnAimHit(hit.object());
  else
    OnAimMiss();
}

// The ring and the dot turn green only on something usable: the walls and the floor stop
// the ray too, and a green aim on them would promise an action that never comes.
void PlayerInteractionHanlder::OnAimHit(engine::Object* hit) {
  currentObj = hit;
  IInteractable* interactable = hit->GetComponent<IInteractable>();
  IShowOutLine* outline = hit->GetComponent<IShowOutLine>();
  const bool usable = interactable || outline;
  SetImageColor(interactBtnOutline.get(), usable ? interactGreen : interactNormal);
  ShowHandImage(PlayerServices::TutorialStarted() && interactable);
  SetNewCurrentOutline(outline);
  OnScreenInput();
  SetImageColor(screenDot.get(), usable ? interactGreen : engine::Color::White());
}

void PlayerInteractionHanlder::OnAimMiss() {
  // Cleared before the input below, so a mouse press on a miss gets null from Pickable and cannot
  // start a lift.
  currentObj = nullptr;
  DisableCurrentOutline();
  ShowHandImage(false);
  SetImageColor(interactBtnOutline.get(), interactNormal);
  SetImageColor(screenDot.get(), engine::Color::White());
  // A tap aims by itself: it works wherever the view's centre happens to rest.
  engine::Input& in = input();
  PointerDeviceInput(in);
  TouchInput(in);
}

void PlayerInteractionHanlder::DisableCurrentOutline() {
  if (IShowOutLine* current = currentOutlineInterface.get()) {
    // The reference goes first, so a call back into this method from HideOutline finds nothing to
    // hide and returns.
    currentOutlineInterface = nullptr;
    current->HideOutline();
  }
}

void PlayerInteractionHanlder::SetNewCurrentOutline(IShowOutLine* _outlineInterface) {
  if (currentOutlineInterface && currentOutlineInterface.get() != _outlineInterface) DisableCurrentOutline();
  if (!_outlineInterface) {
    DisableCurrentOutline();
    return;
  }
  currentOutlineInterface = _outlineInterface;
  _outlineInterface->ShowOutline();
}

void PlayerInteractionHanlder::OnScreenInput() {
  engine::Input& in = input();
  PointerDeviceInput(in);
  TouchInput(in);
  KitButtonInput(in);
  CheckHoldingTouch();
  CheckHoldToPlaceProducts();
}

// The secondary mouse button: held to lift furniture; its press also uses what lies under
// the cursor. The use runs on the press only, so holding the button uses nothing twice.
void PlayerInteractionHanlder::PointerDeviceInput(engine::Input& in) {
  if (in.GetMouseButton(1)) {
    if (Pickable(currentObj.get())) isTouchHold = true;
    if (in.GetMouseButtonDown(1)) CheckTapInput(in.mousePosition());
  }
  if (in.GetMouseButtonUp(1)) {
    // CheckHoldingTouch lifts as soon as the threshold is reached, so a release usually finds a
    // shorter hold, which PickFurniture just clears.
    PickFurniture();
    ResetTouchHold();
  }
}

void PlayerInteractionHanlder::TouchInput(engine::Input& in) {
  if (in.touchCount() < 1) return;
  theTouch = in.GetTouch(0);
  if (theTouch.phase == engine::TouchPhase::Began) touchStartPosition = theTouch.position;
  if (theTouch.phase == engine::TouchPhase::Moved || theTouch.phase == engine::TouchPhase::Ended) {
    touchEndPosition = theTouch.position;
    PlayertapOnScreen();
  }
}

// The keyboard's interact key works as the on-screen button does.
void PlayerInteractionHanlder::KitButtonInput(engine::Input& in) {
  if (in.GetButtonDown(kInteractButtonName)) IteractButtonDown();
}

// A tap must end exactly where it began: from (100, 200) to (101, 200) is a drag and only empties
// the ring. Taps also use nothing while a delivery box is carried.
void PlayerInteractionHanlder::PlayertapOnScreen() {
  SetFill(0);
  if (touchEndPosition == touchStartPosition && !CarryingDeliveryBox()) {
    CheckTapInput(touchEndPosition);
    ResetTouchHold();
  }
}

void PlayerInteractionHanlder::CheckTapInput(const engine::Vector2& touchEndPos) {
  // A press on the on-screen controls belongs to them, not to what lies behind them.
  if (IsPointerOverUI() || !_camera) return;
  // The ray goes through the touched point, so it may find another object than currentObj. With
  // maxRayDistance at 2 it reaches 5.
  const engine::Ray ray = _camera->ScreenPointToRay(touchEndPos, input().screenSize());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, maxRayDistance + kTapRayExtra, interactLayer.value))
    return;
  if (auto* interactable = hit.object()->GetComponent<IInteractable>()) {
    interactable->InteractionLogic();
    ShowHandImage(false);
  }
}

// One press can do two things: an object both pickable and interactable starts the lift timer and
// runs InteractionLogic at once. With a delivery box in hand no lift starts, and an IHoldToPlace
// target is left to CheckHoldToPlaceProducts.
void PlayerInteractionHanlder::IteractButtonDown() {
  engine::Object* obj = currentObj.get();
  if (!obj) return;
  if (Pickable(obj)) {
    isTouchHold = true;
    CheckHoldingTouch();
  }
  auto* interactable = obj->GetComponent<IInteractable>();
  if (!interactable) return;
  if (CarryingDeliveryBox() && obj->GetComponent<IHoldToPlace>()) {
    isHoldingToPlaceProducts = true;
    // The receiver is remembered, so filling stays with it until release even if the aim moves to
    // another object.
    placeProductsInterface = interactable;
  } else {
    interactable->InteractionLogic();
  }
}

void PlayerInteractionHanlder::InteractButtonUp() {
  // Cleared here because ResetTouchHold returns early while the pointer is over the UI, where the
  // on-screen button is released.
  isTouchHold = false;
  ResetTouchHold();
  placeProductsInterface = nullptr;
  isHoldingToPlaceProducts = false;
}

void PlayerInteractionHanlder::CheckHoldingTouch() {
  if (!isTouchHold) return;
  // The ring shows the time held before this frame: 1.5 s of the default 3 gives 0.5. The
  // threshold is a divisor, so it has to be above zero.
  SetFill(holdDuration / touchThresholdTime);
  holdDuration += FrameTime();
  if (holdDuration >= touchThresholdTime) PickFurniture();
}

void PlayerInteractionHanlder::PickFurniture() {
  // Copied before the reset because the test below needs it. Resetting first means a hold that is
  // too short still leaves zero behind: 1.2 s of 3 stops at the test, 3 s reaches OnPicked.
  const float held = holdDuration;
  isTouchHold = false;
  SetFill(0);
  holdDuration = 0;
  if (held < touchThresholdTime || !currentObj) return;
  if (IPickable* pickable = Pickable(currentObj.get())) {
    pickable->OnPicked();
    isTouchHold = false;
    SetFill(0);
    holdDuration = 0;
  }
}

void PlayerInteractionHanlder::ResetTouchHold() {
  if (IsPointerOverUI()) return;
  const float fill = holdFillImage ? holdFillImage->fillAmount : 0;
  if (fill > 0 || holdDuration > 0) {
    SetFill(0);
    holdDuration = 0;
    isTouchHold = false;
  }
}

// A press starts from 0, which is not below zero, so the first check only subtracts and the first
// use comes later. Each use restarts the count at eventDelayTime: 0.1 with frames of 0.03 s goes
// 0.07, 0.04, 0.01, -0.02, and the fifth frame fires. The overshoot is dropped, so the real
// interval is longer than the delay.
void PlayerInteractionHanlder::CheckHoldToPlaceProducts() {
  if (!isHoldingToPlaceProducts) {
    currentTime = 0;
    return;
  }
  if (currentTime < 0) {
    if (IInteractable* receiver = placeProductsInterface.get()) receiver->InteractionLogic();
    currentTime = eventDelayTime;
  } else {
    currentTime -= FrameTime();
  }
}

// Masking with 31 keeps the shift within 32 bits, beyond which it would be undefined; layer 33
// therefore sets bit 1.
void PlayerInteractionHanlder::AddLayerMask(int layerToAdd) { interactLayer |= 1u << (layerToAdd & 31); }

void PlayerInteractionHanlder::RemoveLayerMask(int layerToRemove) {
  interactLayer &= ~(1u << (layerToRemove & 31));
}

// Showing activates the button before it grows and makes it clickable once the tween completes;
// hiding stops clicks at once and deactivates it after it shrinks. The earlier tween is killed
// first, so a quick show and hide do not both drive the same scale.
void PlayerInteractionHanlder::InteractButtonStatus(bool status) {
  interactBtnTween.Kill();
  engine::Object* button = interactButton.get();
  if (!button) return;
  engine::Object* drop = playerInventory ? playerInventory->DropButton.get() : nullptr;
  if (status) {
    button->SetActive(true);
    interactBtnTween = engine::Tweens::Scale(button->transform(), 1.0f, 0.75f)
                           .SetEase(engine::Ease::InBack)
                           .SetTarget(this)
                           .OnComplete([this, drop = engine::Ref<engine::Object>(drop)] {
                             if (buttonInteract) buttonInteract->SetInteractable(true);
                             if (drop) engine::Tweens::Scale(drop->transform(), 1.0f, 0.35f);
                           });
  } else {
    if (buttonInteract) buttonInteract->SetInteractable(false);
    if (drop) engine::Tweens::Scale(drop->transform(), 0.0f, 0.35f);
    interactBtnTween = engine::Tweens::Scale(button->transform(), 0.0f, 0.5f)
                           .SetEase(engine::Ease::OutBack)
                           .OnComplete([b = engine::Ref<engine::Object>(button)] {
                             if (b) b->SetActive(false);
                           });
  }
}

// The next OnAimHit or OnAimMiss paints the ring again, so this colour lasts longer only while no
// aiming is done.
void PlayerInteractionHanlder::SetOutlineColor(bool green) {
  SetImageColor(interactBtnOutline.get(), green ? interactGreen : interactRed);
}

void PlayerInteractionHanlder::ScreenDotStatus(bool status) {
  if (screenDot) screenDot->object()->SetActive(status);
}

// With no UI system in the world the answer is false, and taps go through to the scene.
bool PlayerInteractionHanlder::IsPointerOverUI() const {
  const engine::ui::UISystem* ui = engine::ui::UISystem::Find(*object()->world());
  return ui && ui->IsPointerOverUI();
}

void PlayerInteractionHanlder::SetFill(float amount) {
  if (holdFillImage) holdFillImage->SetFillAmount(amount);
}

// The ring and the dot speak in the player's colours: blue and orange in the colour-blind-safe mode.
void PlayerInteractionHanlder::SetImageColor(engine::ui::Image* image, const engine::Color& color) {
  if (!image) return;
  const bool safe = object()->world()->System<engine::RenderSettings>().colourBlindSafe;
  image->color = engine::SignalColours::ForDisplay(color, safe);
}

void PlayerInteractionHanlder::ShowHandImage(bool shown) {
  // The aim calls this every frame, so SetActive is kept for real changes.
  if (handImage && handImage->activeSelf() != shown) handImage->SetActive(shown);
}

// Furniture is lifted with empty hands only: with a box in them, holding the button on a
// cabinet fills it, and the piece stays where it stands.
IPickable* PlayerInteractionHanlder::Pickable(engine::Object* obj) const {
  if (!obj || CarryingDeliveryBox()) return nullptr;
  return obj->GetComponent<IPickable>();
}

bool PlayerInteractionHanlder::CarryingDeliveryBox() const {
  return playerInventory && playerInventory->IsHoldingDeliveryBox();
}

float PlayerInteractionHanlder::FrameTime() const { return object()->world()->time().deltaTime; }

engine::Input& PlayerInteractionHanlder::input() const { return object()->world()->System<engine::Input>(); }

}  // namespace game
