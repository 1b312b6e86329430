/*
 * Fills one order card from its furniture data and turns the chosen box count into a cart line.
 * SetData copies the texts and picture, then has SetBillText work out the bill. Each change of the
 * box count runs SetBillText again, so currentBillAmount matches the count when OnClickAddToCart
 * copies it.
 */
#include "store/FurnitureUIHandler.h"

#include <algorithm>

#include "data/DeliveryBoxDataSO.h"
#include "store/CartLine.h"
#include "store/HelperStringFloat.h"
#include "store/MarketManager.h"

namespace game {

void FurnitureUIHandler::Awake() {
  SetData();
  if (totalAmountText) {
    totalAmountText->enableAutoSizing = true;
    totalAmountText->fontSizeMax = 45;
  }
}

void FurnitureUIHandler::VisitRefs(engine::RefVisitor& v) {
  v(productImage)(headerText)(totalProductsInBox)(storageTypeText)(unitPriceText)(boxAmountText)(totalAmountText);
}

void FurnitureUIHandler::SetData() {
  if (!furnitureDataSO) return;
  const FurnitureDataSO& f = *furnitureDataSO;
  currentLicense = f.licenseType;
  deliveryBoxType = f.deliveryBoxType;
  if (headerText) headerText->text = f.productName;
  if (totalProductsInBox) totalProductsInBox->text = std::to_string(totalProductsinBox);
  if (unitPriceText) unitPriceText->text = HelperStringFloat::GetDollarString(f.costPrice);
  if (productImage) productImage->sprite = f.sprite.name;
  SetBillText();
}

void FurnitureUIHandler::SetBillText() {
  const float unit = furnitureDataSO ? furnitureDataSO->costPrice : 0.0f;
  currentBillAmount =
      CartLine::ShowCardBill(boxAmountText.get(), totalAmountText.get(), unit, totalProductsinBox, currentBoxAmount);
}

void FurnitureUIHandler::OnClickBoxAmount(int amount) {
  // The count never drops below one: at 3, an amount of -5 gives max(1, -2) = 1.
  currentBoxAmount = std::max(1, currentBoxAmount + amount);
  SetBillText();
}

void FurnitureUIHandler::OnClickAddToCart() {
  if (!furnitureDataSO) return;
  // Each click makes its own line, so changing the card's count later leaves earlier lines alone.
  // The furniture data is shared by pointer, not copied.
  auto line = std::make_shared<DeliveryBoxDataSO>();
  line->furnitureData = furnitureDataSO;
  line->boxCount = currentBoxAmount;
  line->productsAmount = totalProductsinBox;
  line->requiredBoostAmount = furnitureDataSO->requiredBoostAmount;
  line->deliveryTime = furnitureDataSO->deliveryTime;
  line->totalCostAmount = currentBillAmount;
  line->sprite = productImage ? engine::AssetRef{productImage->sprite} : furnitureDataSO->sprite;
  if (MarketManager* hub = MarketManager::instance) hub->AddProductToList(line);
}

}  // namespace game
