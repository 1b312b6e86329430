#pragma once
#include "delivery/DeliveryBox.h"

namespace game {

// The older box of fruit; a dummy one (a prop) never records its position.
class FruitDeliveryBox : public engine::ComponentT<FruitDeliveryBox, DeliveryBox> {
 public:
  bool isDummy = false;

  void Awake() override {
    if (!isDummy) SaveNewPostion();
  }
};

}  // namespace game
