// The customers who stood at the counter when the game was closed come back: each walks up
// to the counter again with the goods it had, in the saved order, and after paying leaves
// for good instead of starting another trip.
#include "checkout/CashOutManager.h"
#include "customers/CustomerSpawner.h"
#include "data/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "store/StoreHandler.h"

namespace game {

namespace {

// A saved customer comes back with enough furniture visits that it never shops again.
constexpr int32_t kRebuiltRackVisits = 69;

}  // namespace

BaseProduct* CashOutManager::SpawnCustomerProducts(Product_Type _productType) {
  StoreHandler* store = StoreHandler::Current(object()->world());
  if (!store) return nullptr;
  for (const std::shared_ptr<ProductDataSO>& data : store->productDataList) {
    if (!data || data->productType != _productType) continue;
    const BaseProduct* original = store->ProductPrefab(*data);
    if (!original) return nullptr;
    BaseProduct* product = object()->world()->Instantiate(original);
    if (!product) return nullptr;
    product->currentPrice = data->userSetPrice;
    product->object()->SetActive(false);
    return product;
  }
  return nullptr;
}

void CashOutManager::InstantiateCustomers() {
  CustomerSpawner* spawner = CustomerSpawner::instance;
  if (!counterCustomerDataSO || !spawner || !customerDeafultPos) return;
  if (_customerPrefabList.empty()) _customerPrefabList = spawner->GetCustomerPrefabList();
  std::vector<CustomerStateManager*> rebuilt;
  const auto& saved = counterCustomerDataSO->counterCustomerList;
  for (const CounterCustomerInfo& info : saved) {
    const CustomerStateManager* original = nullptr;
    for (const auto& t : _customerPrefabList)
      if (t && t->customerIdentity == info.customerIdenty) {
        original = t.get();
        break;
      }
    if (!original) continue;
    // The goods first: a customer whose goods are all unknown to the catalogue has nothing
    // to pay for and is not brought back.
    std::vector<BaseProduct*> goods;
    for (const CounterCustomerProduct& p : info.productList) {
      if (BaseProduct* product = SpawnCustomerProducts(p.productType)) goods.push_back(product);
      else engine::Log::Info(std::string("counter customer product skipped, unknown type: ") + EnumName(p.productType));
    }
    if (goods.empty()) continue;
    CustomerStateManager* customer = object()->world()->Instantiate(
        original, customerDeafultPos->position(), customerDeafultPos->rotation(), spawner->parentHolder.get());
    if (!customer) continue;
    customer->object()->SetActive(true);
    customer->currentWayPoints = spawner->GetExitPath();
    engine::Transform* card = customer->card ? customer->card->transform() : customer->transform();
    for (BaseProduct* product : goods) {
      product->transform()->SetPosition(card->position());
      product->transform()->SetParent(card, true);
      customer->boughtProductsList.push_back(product);
    }
    customer->counterStandIndex = static_cast<int32_t>(rebuilt.size());
    rebuilt.push_back(customer);
  }
  for (CustomerStateManager* customer : rebuilt) {
    spawner->wentoShopCustomerList.push_back(customer);
    spawner->SetCustomerWentToshopCount(spawner->CustomerWentToshopCount() + 1);
    customer->rackVisits = kRebuiltRackVisits;
    customer->trashYourself = true;
    customer->customerSpawner = spawner;
    customer->cashOutManager = this;
    customer->shopDoorTransform = spawner->storeEnterPoint;
    customer->ChangeState(customer->checkoutDecisionState);
  }
}

}  // namespace game
