#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/LicenseData.h"
#include "data/LicenseType.h"
#include "data/ProductDataSO.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One product card of the ordering screen: picture, name, box size, storage, unit price,
// the box counter with its plus and minus, the line total and the add button. A card whose
// licence is not owned is locked: its buttons do nothing and the add button shows the
// locked picture.
//
//   card->productDataSO = catalogue.productDataList[0];
//   card->CheckOwnedStatus(licenses.licenseDataList);  // fills the card, locks it or not
//   card->OnClickBoxAmount(+1);                        // 2 boxes
//   card->OnClickAddToCart();                          // an order line into the cart
class ProductUIHandler : public engine::ComponentT<ProductUIHandler> {
 public:
  LicenseType currentLicense = LicenseType::Free;
  std::shared_ptr<ProductDataSO> productDataSO;
  std::string normalSprite;
  std::string noLicenseSprite;
  engine::Ref<engine::ui::Button> addToCartBtn;
  engine::Ref<engine::ui::Button> plusBtn;
  engine::Ref<engine::ui::Button> minusBtn;
  engine::Ref<engine::ui::Image> productImage;
  engine::Ref<engine::ui::Text> headerText;
  engine::Ref<engine::ui::Text> totalProductsInBoxText;
  engine::Ref<engine::ui::Text> storageTypeText;
  engine::Ref<engine::ui::Text> unitPriceText;
  engine::Ref<engine::ui::Text> boxAmountText;
  engine::Ref<engine::ui::Text> totalAmountText;
  int totalProductsInBox = 0;
  int currentBoxAmount = 1;
  float currentBillAmount = 0;
  // Shown over the card while its licence is not owned (the card's lock badge).
  engine::Ref<engine::Object> lockedMark;

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void SetData();
  void SetBillText();
  void CheckOwnedStatus(const std::vector<LicenseData>& licenseList);
  void LicenseBought();
  void OnClickBoxAmount(int amount);
  void OnClickAddToCart();

  bool IsLocked() const { return locked_; }

 private:
  void SetButtons(bool interactable);
  bool locked_ = false;
};

}  // namespace game
