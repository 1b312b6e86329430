/*
 * Keeps a cart row's texts and its shared order line in step. Clicks change the box count on the
 * line, SetUIData rewrites the texts from it, and SetBillText stores the new total before asking
 * the market manager to refresh the bill.
 */
#include "store/CartHandler.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "store/CartLine.h"
#include "store/HelperStringFloat.h"
#include "store/MarketManager.h"

namespace game {

void CartHandler::Awake() {
  // The callbacks hold a Ref and test it, so a click after the row is gone does nothing.
  engine::Ref<CartHandler> self(this);
  if (plusButton) plusButton->onClick.Subscribe([self] { if (self) self->OnClickChangeQuanitity(+1); });
  if (minusButton) minusButton->onClick.Subscribe([self] { if (self) self->OnClickChangeQuanitity(-1); });
  if (clearButton) clearButton->onClick.Subscribe([self] { if (self) self->OnClickClear(); });
}

void CartHandler::InitializeCartItem(std::shared_ptr<DeliveryBoxDataSO> line) {
  dBoxSO = std::move(line);
  SetUIData();
}

void CartHandler::SetUIData() {
  if (!dBoxSO) return;
  if (productName) productName->text = CartLine::Name(*dBoxSO);
  if (quanity) quanity->text = std::to_string(dBoxSO->boxCount);
  if (indexText) indexText->text = std::to_string(SiblingIndex() + 1);
  SetBillText();
}

void CartHandler::SetBillText() {
  if (!dBoxSO) return;
  const float unit = CartLine::UnitPrice(*dBoxSO);
  const float total = CartLine::Total(unit, dBoxSO->productsAmount, dBoxSO->boxCount);
  if (price) price->text = HelperStringFloat::GetDollarString(total);
  if (totalPrice) totalPrice->text = HelperStringFloat::GetDollarString(total);
  dBoxSO->totalCostAmount = total;
  if (MarketManager* hub = MarketManager::instance) hub->UpdateTotalBillText();
}

void CartHandler::OnClickChangeQuanitity(int value) {
  if (leaving_ || !dBoxSO) return;
  dBoxSO->boxCount += value;
  // Pressing minus at one box brings the count to 0 and removes the row.
  if (dBoxSO->boxCount <= 0) {
    OnClickClear();
    return;
  }
  SetUIData();
}

void CartHandler::OnClickClear() {
  if (leaving_) return;
  leaving_ = true;
  if (MarketManager* hub = MarketManager::instance) hub->RemoveCartRow(this);
  // The row is held by Ref because it may be destroyed before the tween completes.
  engine::Ref<engine::Object> row = object();
  engine::Tweens::Scale(transform(), 0.0f, 0.35f).OnComplete([row] {
    if (row) row->world()->Destroy(row.get());
  });
}

// Falls back to 0 without a parent, which shows as row number 1.
int CartHandler::SiblingIndex() const {
  const engine::Transform* parent = transform()->parent();
  if (!parent) return 0;
  const auto& children = parent->children();
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i] == transform()) return static_cast<int>(i);
  return 0;
}

}  // namespace game
