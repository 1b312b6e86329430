#pragma once
#include <memory>

#include "data/DeliveryBoxDataSO.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// One row of the cart: the order line of one product or furniture kind with its row
// number, name, boxes and line total, and the plus, minus and remove buttons.
//
// A row leaves the cart once, by its own identity: the first remove takes its line out
// of the cart at once (so the bill and a purchase made during the shrink no longer count
// it), shrinks the row and destroys it; further taps on a leaving row do nothing.
class CartHandler : public engine::ComponentT<CartHandler> {
 public:
  std::shared_ptr<DeliveryBoxDataSO> dBoxSO;
  engine::Ref<engine::ui::Text> indexText;
  engine::Ref<engine::ui::Text> productName;
  engine::Ref<engine::ui::Text> quanity;
  engine::Ref<engine::ui::Text> price;
  engine::Ref<engine::ui::Text> totalPrice;
  // The row's own buttons, bound when the row is made from the template.
  engine::Ref<engine::ui::Button> plusButton;
  engine::Ref<engine::ui::Button> minusButton;
  engine::Ref<engine::ui::Button> clearButton;

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override {
    v(indexText)(productName)(quanity)(price)(totalPrice)(plusButton)(minusButton)(clearButton);
  }

  void InitializeCartItem(std::shared_ptr<DeliveryBoxDataSO> line);
  void SetUIData();
  void SetBillText();
  void OnClickChangeQuanitity(int value);
  void OnClickClear();

  bool leaving() const { return leaving_; }

 private:
  int SiblingIndex() const;
  bool leaving_ = false;
};

}  // namespace game
