/*
 * Hands the box's own transform to the template item's MoveToBox.
 */
#include "delivery/ProductDeliveryBox.h"

#include "fixtures/BaseProduct.h"

namespace game {

void ProductDeliveryBox::PrepareTemplate(BaseProduct& prefab) { prefab.MoveToBox(transform()); }

}  // namespace game
