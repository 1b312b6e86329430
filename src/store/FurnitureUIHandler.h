#pragma once
#include <memory>

#include "data/DeliveryBoxType.h"
#include "data/FurnitureDataSO.h"
#include "data/LicenseType.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One furniture card of the ordering screen. As a product card, but always orderable: the
// furniture's licence kind is not consulted.
class FurnitureUIHandler : public engine::ComponentT<FurnitureUIHandler> {
 public:
  LicenseType currentLicense = LicenseType::Free;
  std::shared_ptr<FurnitureDataSO> furnitureDataSO;
  DeliveryBoxType deliveryBoxType = DeliveryBoxType::None;
  int totalProductsinBox = 1;  // items per box, set with the screen
  engine::Ref<engine::ui::Image> productImage;
  engine::Ref<engine::ui::Text> headerText;
  engine::Ref<engine::ui::Text> totalProductsInBox;  // shows totalProductsinBox
  engine::Ref<engine::ui::Text> storageTypeText;
  engine::Ref<engine::ui::Text> unitPriceText;
  engine::Ref<engine::ui::Text> boxAmountText;
  engine::Ref<engine::ui::Text> totalAmountText;
  int currentBoxAmount = 1;
  float currentBillAmount = 0;

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void SetData();
  void SetBillText();
  void OnClickBoxAmount(int amount);
  void OnClickAddToCart();
};

}  // namespace game
