#pragma once
#include <vector>

#include "delivery/BaseDeliveryBox.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/WorldText.h"

namespace game {

class BaseProduct;

// What the goods box and the animal box share: the items in their slots inside the box
// (`productList` beside `itemsList`), taken out from the last slot backwards, each removal
// written to the box's record at once.
class ItemsDeliveryBox : public BaseDeliveryBox {
 public:
  std::vector<engine::Ref<BaseProduct>> productList;
  std::vector<engine::Ref<engine::Transform>> positionList;  // the slots inside the box
  engine::Ref<engine::Animator> animator;                    // the lid
  engine::Ref<engine::Rigidbody> rb;
  int currentIndex = -1;
  engine::Ref<engine::WorldText> countText;  // the count printed on the box, when it has one

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void InstantiateItems(const engine::Object* productObj, int _totalCount) override;
  bool IsEmpty() const override { return productList.empty(); }
  // Forgets the last item (a cabinet has taken it); an empty box changes and writes nothing.
  void RemoveFromBox() override;
  BaseProduct* GetLastProduct() override;
  void RemoveProduct() {}

 protected:
  // The template's layer before copying: the goods box tells the template it goes into a
  // box, the animal box switches its meshes itself.
  virtual void PrepareTemplate(BaseProduct& prefab) = 0;
  void ShowCount();
  // A kind's step for each copy in its slot.
  virtual void OnItemMade(BaseProduct& /*item*/, engine::Transform* /*slot*/) {}
};

}  // namespace game

// The classes this one refers to, complete for every file that includes it.
#include "fixtures/BaseProduct.h"
