#pragma once
#include "delivery/ItemsDeliveryBox.h"
#include "player/ICloseBox.h"
#include "player/IDropable.h"
#include "player/IOpenBox.h"
#include "player/IUpdatePostion.h"

namespace game {

// A box of shelf goods: its lid opens the moment it is taken into the hands and closes
// with the close button or when it is put down.
class ProductDeliveryBox : public engine::ComponentT<ProductDeliveryBox, ItemsDeliveryBox>,
                           public IOpenBox,
                           public ICloseBox,
                           public IDropable,
                           public IUpdatePostion {
 public:
  CarriedBoxKind CarriedKind() const override { return CarriedBoxKind::Product; }
  void OpenBox() override { PlayLid("BoxOpen"); }
  void CloseBox() override { PlayLid("BoxClosed"); }
  void OnDrop() override {
    StartPositionSaving();
    CloseBox();
  }
  void SaveNewPostion() override { StartPositionSaving(); }

 protected:
  void PrepareTemplate(BaseProduct& prefab) override;

 private:
  void PlayLid(const char* state) {
    if (animator && animator->HasState(state)) animator->Play(state);
  }
};

}  // namespace game
