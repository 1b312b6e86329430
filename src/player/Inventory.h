#pragma once
#include <string>
#include <vector>

#include "data/StorageType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "player/ICarriedBox.h"
#include "player/ICloseBox.h"
#include "player/IDropable.h"
#include "player/IOpenBox.h"
#include "player/IUpdatePostion.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "player/ItemsDatabase.h"

namespace game {

class PlayerInteractionHanlder;

// What the player carries: one object at a time, glided into the hands in front of the
// camera and drawn over the world by the carry camera. Swaps the interaction layers (the
// things usable with empty hands against those usable while carrying), shows the
// carry-mode buttons, opens and closes a held box through its own interfaces, and throws.
class Inventory : public engine::ComponentT<Inventory> {
 public:
  // The interaction layers swapped when taking and dropping: usable with empty hands, and
  // usable only while carrying.
  static constexpr int kEmptyHandsLayer = 9;
  static constexpr int kCarryingLayer = 10;
  static constexpr int kDeliveryBoxID = 1;

  bool IsHoldingDeliveryBox() const { return isHoldingDeliveryBox_; }
  void SetIsHoldingDeliveryBox(bool value) { isHoldingDeliveryBox_ = value; }
  StorageType storageType = StorageType::None;
  std::vector<engine::Ref<engine::Transform>> handsPos;
  engine::Ref<ItemsDatabase> database;
  int CurrentItemID = -1;
  engine::Ref<engine::Object> _currentBox;
  int itemCameraLayerID = 8;
  int itemLayerID = kEmptyHandsLayer;
  int currentHandPos = 0;
  engine::Ref<engine::Object> DropButton;
  float throwForce = 25;  // kept with the scene data; the toss below is mass-free
  // The toss of a drop, in metres per second: ahead along the ground and upward.
  float throwSpeed = 4.0f, throwLift = 2.5f;
  engine::Ref<engine::Camera> _itemCam;
  bool isBoxOpen = false;
  engine::Ref<engine::ui::Button> openBoxButton, closeBoxButton, placeButton, rotateRight, rotateLeft;
  float boxMoveTime = 0.75f;
  engine::Ref<IOpenBox> openBoxInterface;
  engine::Ref<ICloseBox> closeBoxInterface;
  engine::Ref<IDropable> dropableInterafce;
  engine::Ref<IUpdatePostion> updatePosInterface;
  engine::Ref<PlayerInteractionHanlder> playerInteractionHanlder;

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void AddItem(int ID, engine::Object* ItemGO);
  void DropItem();
  void OpenItemBox();
  void CloseItemBox();
  void RemoveItem();
  // The delivery box in the hands (a component of the held object), or none.
  template <class Box>
  Box* GetPickedUpDelivery() const {
    return _currentBox ? _currentBox->GetComponent<Box>() : nullptr;
  }
  ICarriedBox* CarriedBox() const;
  void PlayItemAnim(const std::string& animName);
  int GetDatabaseID(int id) const;
  // The point carried objects are held at (hand point 1, or the only one).
  engine::Transform* HoldPoint() const;
  // Whether the glide into the hands is still under way.
  bool IsGliding() const;
  // Whether the player may throw what is held (the drop button or key): something is held
  // and it is not a furniture box, which leaves the hands only by being opened.
  bool CanDrop() const { return _currentBox && !HeldIs(CarriedBoxKind::Furniture); }

 private:
  engine::Routine Glide(engine::Ref<engine::Object> item, engine::Ref<engine::Transform> hand);
  void ResetHoldingState();
  void StopGlide();
  void Throw(engine::Object* item);
  void LookUpInterfaces(engine::Object* item);
  int HandPosFor(int id) const;
  bool HeldIs(CarriedBoxKind kind) const;
  static void ShowButton(engine::ui::Button* button, bool shown);
  void ShowDropButton(bool shown);

  bool isHoldingDeliveryBox_ = false;
  engine::RoutineHandle glide_;
};

}  // namespace game

// The classes this one refers to, complete for every file that includes it.
#include "player/PlayerInteractionHanlder.h"
