/*
 * Fills one product card from its catalogue record and turns its button presses into an order line
 * for the cart. CheckOwnedStatus copies the record's values onto the card and then sets the lock
 * from the licence list, so the record has to be assigned before it runs. The bill is worked out
 * again whenever the data or the counter changes, and the add button copies the card's current
 * values into a new line for the hub.
 */
#include "store/ProductUIHandler.h"

#include <algorithm>

#include "data/DeliveryBoxDataSO.h"
#include "data/EnumNames.h"
#include "engine/core/Object.h"
#include "store/CartLine.h"
#include "store/HelperStringFloat.h"
#include "store/MarketManager.h"

namespace game {

void ProductUIHandler::Awake() {
  if (totalAmountText) {
    totalAmountText->enableAutoSizing = true;
    totalAmountText->fontSizeMax = 45;
  }
}

void ProductUIHandler::VisitRefs(engine::RefVisitor& v) {
  v(addToCartBtn)(plusBtn)(minusBtn)(productImage)(headerText)(totalProductsInBoxText)(storageTypeText);
  v(unitPriceText)(boxAmountText)(totalAmountText)(lockedMark);
}

void ProductUIHandler::SetData() {
  if (!productDataSO) return;
  const ProductDataSO& p = *productDataSO;
  currentLicense = p.licenseType;
  if (productImage) productImage->sprite = p.sprite.name;
  totalProductsInBox = p.totalProductsInBox;
  if (headerText) headerText->text = p.productName;
  if (totalProductsInBoxText) totalProductsInBoxText->text = std::to_string(totalProductsInBox);
  if (storageTypeText) storageTypeText->text = std::string(EnumName(p.storageType));
  if (unitPriceText) unitPriceText->text = HelperStringFloat::GetDollarString(p.costPrice);
  SetBillText();
}

// Without a record the unit price is 0. The amount returned is kept because OnClickAddToCart puts
// it on the order line without working it out again.
void ProductUIHandler::SetBillText() {
  const float unit = productDataSO ? productDataSO->costPrice : 0.0f;
  currentBillAmount =
      CartLine::ShowCardBill(boxAmountText.get(), totalAmountText.get(), unit, totalProductsInBox, currentBoxAmount);
}

void ProductUIHandler::CheckOwnedStatus(const std::vector<LicenseData>& licenseList) {
  SetData();
  // SetData has to run first, since it sets the licence searched for here. A licence type missing
  // from the list counts as not owned.
  const auto entry = std::find_if(licenseList.begin(), licenseList.end(),
                                  [this](const LicenseData& l) { return l.licenseType == currentLicense; });
  const bool owned = entry != licenseList.end() && entry->isOwned;
  SetButtons(owned);
  // SetData has just written a total, so a locked card clears it again; LicenseBought brings it
  // back.
  if (!owned && totalAmountText) totalAmountText->text.clear();
}

void ProductUIHandler::LicenseBought() {
  SetButtons(true);
  SetBillText();
}

void ProductUIHandler::SetButtons(bool interactable) {
  // The click handlers test this flag and not the buttons' own state, so the lock also holds for a
  // card with missing buttons.
  locked_ = !interactable;
  for (auto* b : {addToCartBtn.get(), plusBtn.get(), minusBtn.get()})
    if (b) b->interactable = interactable;
  if (addToCartBtn) {
    if (auto* image = addToCartBtn->object()->GetComponent<engine::ui::Image>())
      image->sprite = interactable ? normalSprite : noLicenseSprite;
  }
  if (lockedMark) lockedMark->SetActive(!interactable);
}

void ProductUIHandler::OnClickBoxAmount(int amount) {
  // A locked card's counter stays put even when its buttons are pressed from code.
  if (locked_) return;
  // The counter stops at one box: at 1, a press of -1 gives max(1, 0) = 1.
  currentBoxAmount = std::max(1, currentBoxAmount + amount);
  SetBillText();
}

void ProductUIHandler::OnClickAddToCart() {
  if (locked_ || !productDataSO) return;
  auto line = std::make_shared<DeliveryBoxDataSO>();
  line->productData = productDataSO;
  line->boxCount = currentBoxAmount;
  line->productsAmount = totalProductsInBox;
  line->requiredBoostAmount = productDataSO->requiredDeliveryBoostAmount;
  line->deliveryTime = productDataSO->deliveryTime;
  line->sprite = productImage ? engine::AssetRef{productImage->sprite} : productDataSO->sprite;
  line->totalCostAmount = currentBillAmount;
  if (MarketManager* hub = MarketManager::instance) hub->AddProductToList(line);
}

}  // namespace game
