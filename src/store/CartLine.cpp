/*
 * Works out prices, names and kinds for order lines. Furniture data takes precedence over product
 * data in each lookup, so a line carrying both is treated as furniture throughout.
 */
#include "store/CartLine.h"

#include <cmath>

#include "data/DeliveryBoxDataSO.h"
#include "engine/ui/Text.h"
#include "store/HelperStringFloat.h"

namespace game {

float CartLine::Total(float unitPrice, int32_t perBox, int32_t boxes) {
  // Multiplied in double, so the product is narrowed to float just once, before it is brought to
  // cents.
  const double total = static_cast<double>(unitPrice) * perBox * boxes;
  return HelperStringFloat::ConvertFloatUp2PointValue(static_cast<float>(total));
}

float CartLine::ShowCardBill(engine::ui::Text* boxes, engine::ui::Text* total, float unitPrice, int32_t perBox,
                             int32_t boxCount) {
  if (boxes) boxes->text = std::to_string(boxCount);
  const float bill = Total(unitPrice, perBox, boxCount);
  if (total) total->text = HelperStringFloat::Prefixed("$", HelperStringFloat::GetGeneralString(bill));
  return bill;
}

float CartLine::UnitPrice(const DeliveryBoxDataSO& line) {
  if (line.furnitureData) return line.furnitureData->costPrice;
  if (line.productData) return line.productData->costPrice;
  return 0;
}

// The pointer belongs to the line's data and is valid only while that name is unchanged; copy it
// to keep it.
const char* CartLine::Name(const DeliveryBoxDataSO& line) {
  if (line.furnitureData) return line.furnitureData->productName.c_str();
  if (line.productData) return line.productData->productName.c_str();
  return "";
}

bool CartLine::SameKind(const DeliveryBoxDataSO& a, const DeliveryBoxDataSO& b) {
  const bool aProduct = !a.furnitureData && a.productData;
  const bool bProduct = !b.furnitureData && b.productData;
  if (aProduct && bProduct) return a.productData->productType == b.productData->productType;
  if (a.furnitureData && b.furnitureData) return a.furnitureData->furnitureType == b.furnitureData->furnitureType;
  // A product never matches furniture, and a line with neither matches nothing, not even itself.
  return false;
}

}  // namespace game
