#pragma once
#include "delivery/BaseDeliveryBox.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "player/IOpenBox.h"
#include "player/IUpdatePostion.h"

namespace game {

class FurnitureManager;

// A box holding one furniture piece. It always counts as holding one item (its builders
// put one empty entry into `itemsList`), is never emptied into cabinets nor binned, and is
// never thrown. Bringing the piece out to place it comes with furniture placement: until
// then the box says so when the player tries to open it.
class FurnitureDeliveryBox : public engine::ComponentT<FurnitureDeliveryBox, BaseDeliveryBox>,
                             public IOpenBox,
                             public IUpdatePostion {
 public:
  // Shown in the alert banner while the piece cannot be brought out yet.
  static constexpr const char* kCannotOpenYet = "InteractMsg.FurnitureBoxClosed";

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> boxMesh;
  engine::Ref<FurnitureManager> furnitureManager;
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Ref<engine::Object> _toSpawnFurniture;  // the furniture template to bring out

  void Start() override { StartPositionSaving(); }
  void VisitRefs(engine::RefVisitor& v) override;
  CarriedBoxKind CarriedKind() const override { return CarriedBoxKind::Furniture; }

  void InstantiateItems(const engine::Object* furnitureObj, int _totalCount) override;
  bool IsEmpty() const override { return false; }
  void RemoveFromBox() override {}
  BaseProduct* GetLastProduct() override { return nullptr; }
  void OpenBox() override;
  void SaveNewPostion() override { StartPositionSaving(); }
};

}  // namespace game

// The classes this one refers to, complete for every file that includes it.
#include "fixtures/FurnitureManager.h"
