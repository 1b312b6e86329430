#pragma once
#include "delivery/BaseDeliveryBox.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "player/IOpenBox.h"
#include "player/IUpdatePostion.h"

namespace game {

class FurnitureManager;

// A box holding one furniture piece. It always counts as holding one item (its builders
// put one empty entry into `itemsList`), is never emptied into cabinets nor binned, and has
// no drop button. Opened in the hands, it brings its piece out lifted for placing and goes;
// its saved record stays until the piece is placed, so a restart before then brings the
// closed box back.
class FurnitureDeliveryBox : public engine::ComponentT<FurnitureDeliveryBox, BaseDeliveryBox>,
                             public IOpenBox,
                             public IUpdatePostion {
 public:
  // How long the opened box stays before it goes.
  static constexpr float kRemoveAfterOpen = 0.2f;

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

 private:
  engine::Routine RemoveAfterOpen();
};

}  // namespace game

// The classes this one refers to, complete for every file that includes it.
#include "fixtures/FurnitureManager.h"
