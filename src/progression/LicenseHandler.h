#pragma once
#include <memory>
#include <vector>

#include "data/GlobalLicenseSO.h"
#include "data/LicenseType.h"
#include "engine/core/Component.h"
#include "store/ProductUIHandler.h"

namespace game {

// The store's licences: which are owned, and the product cards of the ordering screen
// that each licence unlocks. At start every card is shown and checked against the list,
// so the cards of licences not owned are locked.
class LicenseHandler : public engine::ComponentT<LicenseHandler> {
 public:
  std::shared_ptr<GlobalLicenseSO> licenseSO;  // the shared record unless set
  std::vector<engine::Ref<ProductUIHandler>> productsUIHandler;

  void Awake() override;
  void Start() override { CheckStatus(); }
  void VisitRefs(engine::RefVisitor& v) override { v(productsUIHandler); }

  void CheckStatus();
  // isOwned of the first entry of that licence; false when the list has none.
  bool IsLicenseOwned(LicenseType type) const;
};

}  // namespace game
