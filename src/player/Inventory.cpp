#include "player/Inventory.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "player/ICloseBox.h"
#include "player/IDropable.h"
#include "player/IOpenBox.h"
#include "player/IUpdatePostion.h"
#include "player/ItemsDatabase.h"
#include "player/PlayerInteractionHanlder.h"
#include "player/PlayerServices.h"

namespace game {

void Inventory::Awake() {
  ShowDropButton(false);
  CurrentItemID = -1;
  playerInteractionHanlder = GetComponent<PlayerInteractionHanlder>();
}

void Inventory::VisitRefs(engine::RefVisitor& v) {
  v(handsPos)(database)(_currentBox)(DropButton)(_itemCam);
  v(openBoxButton)(closeBoxButton)(placeButton)(rotateRight)(rotateLeft);
  v(openBoxInterface)(closeBoxInterface)(dropableInterafce)(updatePosInterface)(playerInteractionHanlder);
}

void Inventory::AddItem(int ID, engine::Object* ItemGO) {
  if (!ItemGO) return;
  if (_currentBox) DropItem();
  // An object that is no delivery box is carried as a plain item of no storage kind.
  ICarriedBox* box = ItemGO->GetComponent<ICarriedBox>();
  storageType = box ? box->CarriedStorageType() : StorageType::None;
  isHoldingDeliveryBox_ = true;
  if (playerInteractionHanlder) {
    playerInteractionHanlder->AddLayerMask(kCarryingLayer);
    playerInteractionHanlder->RemoveLayerMask(kEmptyHandsLayer);
  }
  _currentBox = ItemGO;
  if (_itemCam) _itemCam->SetEnabled(true);
  LookUpInterfaces(ItemGO);
  CurrentItemID = ID;
  isBoxOpen = false;
  ShowButton(openBoxButton.get(), true);
  if (HeldIs(CarriedBoxKind::Product)) OpenItemBox();

  // The carry camera draws the box and its parts over the world.
  ItemGO->SetLayer(itemCameraLayerID);
  for (engine::Transform* child : ItemGO->transform()->children()) child->object()->SetLayer(itemCameraLayerID);
  if (auto* rb = ItemGO->GetComponent<engine::Rigidbody>()) rb->SetKinematic(true);
  currentHandPos = HandPosFor(CurrentItemID);

  if (engine::Transform* hand = HoldPoint()) {
    StopGlide();
    glide_ = StartCoroutine(Glide(ItemGO, hand));
    ItemGO->transform()->SetParent(hand, true);
  }
  if (!openBoxInterface) {
    isBoxOpen = true;
    ShowButton(openBoxButton.get(), false);
  }
  if (HeldIs(CarriedBoxKind::Furniture)) ShowDropButton(false);
}

engine::Routine Inventory::Glide(engine::Ref<engine::Object> item, engine::Ref<engine::Transform> hand) {
  float elapsed = 0;
  while (elapsed < boxMoveTime) {
    if (!item || !hand) co_return;
    // Each step starts where the object is now: it closes in fast, then eases in.
    const float f = std::clamp(elapsed / boxMoveTime, 0.0f, 1.0f);
    engine::Transform* t = item->transform();
    t->SetPositionAndRotation(glm::mix(t->position(), hand->position(), f),
                              glm::slerp(t->rotation(), hand->rotation(), f));
    elapsed += object()->world()->time().deltaTime;
    co_await engine::NextFrame();
  }
  if (!item || !hand) co_return;
  item->transform()->SetPositionAndRotation(hand->position(), hand->rotation());
  // A furniture box is never thrown: it leaves the hands by being opened.
  if (!PlayerServices::TutorialStarted() && !HeldIs(CarriedBoxKind::Furniture)) ShowDropButton(true);
}

void Inventory::DropItem() {
  ResetHoldingState();
  engine::Object* item = _currentBox.get();
  if (!item) return;
  StopGlide();
  CurrentItemID = -1;
  Throw(item);
  ShowDropButton(false);
  if (updatePosInterface) updatePosInterface->SaveNewPostion();
  item->SetLayer(itemLayerID);
  const int defaultLayer = std::max(engine::Layers::kDefault, engine::Layers::NameToLayer("Default"));
  for (engine::Transform* child : item->transform()->children()) child->object()->SetLayer(defaultLayer);
  const bool older = HeldIs(CarriedBoxKind::Older);
  _currentBox = nullptr;
  if (older) {
    ShowButton(placeButton.get(), false);
    ShowButton(openBoxButton.get(), false);
    ShowButton(closeBoxButton.get(), false);
  }
}

// Out of the hands with a toss along the way the player faces. Every object leaves the
// hands at the same speed whatever it weighs (a velocity change, not a force): from the
// carrying height it lands a couple of metres ahead, so a box can be tossed into the bin
// from a few steps away. A fixed force would send a light ball across the shop and drop a
// heavy box at the player's feet.
void Inventory::Throw(engine::Object* item) {
  item->transform()->SetParent(nullptr, true);
  if (auto* rb = item->GetComponent<engine::Rigidbody>()) {
    rb->SetKinematic(false);
    engine::Vector3 ahead = transform()->forward();
    ahead.y = 0;
    if (glm::length(ahead) > 1e-4f) ahead = glm::normalize(ahead);
    rb->AddForce(ahead * throwSpeed + engine::Vector3(0, throwLift, 0), engine::ForceMode::VelocityChange);
  }
}

void Inventory::ResetHoldingState() {
  if (playerInteractionHanlder) {
    playerInteractionHanlder->AddLayerMask(kEmptyHandsLayer);
    playerInteractionHanlder->RemoveLayerMask(kCarryingLayer);
  }
  isHoldingDeliveryBox_ = false;
  if (_itemCam) _itemCam->SetEnabled(false);
}

void Inventory::OpenItemBox() {
  if (!_currentBox || !openBoxInterface) return;
  isBoxOpen = true;
  openBoxInterface->OpenBox();
  ShowButton(openBoxButton.get(), false);
  if (!closeBoxInterface) ShowButton(closeBoxButton.get(), false);
  if (!dropableInterafce) {
    ShowButton(placeButton.get(), true);
    ShowDropButton(false);
  }
}

void Inventory::CloseItemBox() {
  if (!_currentBox || !closeBoxInterface) return;
  closeBoxInterface->CloseBox();
  ShowButton(openBoxButton.get(), true);
  ShowButton(closeBoxButton.get(), false);
  isBoxOpen = false;
}

// The held object goes without a throw; the hands are empty afterwards in every respect,
// as after a drop, so that the interaction layers and the carry camera match.
void Inventory::RemoveItem() {
  engine::Object* item = _currentBox.get();
  if (!item) return;
  StopGlide();
  object()->world()->Destroy(item);
  CurrentItemID = -1;
  ShowDropButton(false);
  _currentBox = nullptr;
  ResetHoldingState();
  ShowButton(openBoxButton.get(), false);
  ShowButton(closeBoxButton.get(), false);
}

ICarriedBox* Inventory::CarriedBox() const { return _currentBox ? _currentBox->GetComponent<ICarriedBox>() : nullptr; }

void Inventory::PlayItemAnim(const std::string& animName) {
  if (currentHandPos < 0 || currentHandPos >= static_cast<int>(handsPos.size())) return;
  engine::Transform* hand = handsPos[static_cast<size_t>(currentHandPos)].get();
  if (!hand) return;
  if (auto* animator = hand->object()->GetComponent<engine::Animator>())
    if (animator->HasState(animName)) animator->Play(animName);
}

int Inventory::GetDatabaseID(int id) const {
  if (!database) return -1;
  for (size_t i = 0; i < database->Items.size(); ++i)
    if (database->Items[i].id == id) return static_cast<int>(i);
  return -1;
}

engine::Transform* Inventory::HoldPoint() const {
  if (handsPos.size() > 1 && handsPos[1]) return handsPos[1].get();
  return handsPos.empty() ? nullptr : handsPos[0].get();
}

bool Inventory::IsGliding() const {
  auto* scheduler = object()->world()->GetSystem<engine::RoutineScheduler>();
  return scheduler && scheduler->IsRunning(glide_);
}

void Inventory::StopGlide() {
  if (glide_.valid()) StopCoroutine(glide_);
  glide_ = {};
}

void Inventory::LookUpInterfaces(engine::Object* item) {
  openBoxInterface = item->GetComponent<IOpenBox>();
  closeBoxInterface = item->GetComponent<ICloseBox>();
  updatePosInterface = item->GetComponent<IUpdatePostion>();
  dropableInterafce = item->GetComponent<IDropable>();
}

// The hand point of the catalogue entry; an ID the catalogue lacks holds at the first one.
int Inventory::HandPosFor(int id) const {
  const int index = GetDatabaseID(id);
  if (index < 0) return 0;
  const int hand = database->Items[static_cast<size_t>(index)].handPosID;
  return (hand >= 0 && hand < static_cast<int>(handsPos.size())) ? hand : 0;
}

bool Inventory::HeldIs(CarriedBoxKind kind) const {
  ICarriedBox* box = CarriedBox();
  return box && box->CarriedKind() == kind;
}

void Inventory::ShowButton(engine::ui::Button* button, bool shown) {
  if (button) button->object()->SetActive(shown);
}

void Inventory::ShowDropButton(bool shown) {
  if (DropButton) DropButton->SetActive(shown);
}

}  // namespace game
