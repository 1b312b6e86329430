// The counter's queue: joining, the stands, moving up and the saved customers.
#include "checkout/CashOutManager.h"

#include <algorithm>

#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "store/StoreHandler.h"

namespace game {

void CashOutManager::Awake() {
  if (!counterCustomerDataSO) counterCustomerDataSO = SharedGameData::Instance().counterCustomerData;
}

void CashOutManager::VisitRefs(engine::RefVisitor& v) {
  v(customerDeafultPos)(cashier)(cardReaderPos)(shoppingBag)(cashBillPanel)(cardBillPanel)(billText);
  v(leaveCashOutButton)(player)(playerControls)(productPosList)(playerStandPos)(playerExitPos)(counterCamera);
  v(standPointsList)(customerList)(scanProductsList)(scanProductMoveOutPos)(currentCustomer)(playerCam);
  v(cashCounterInteractable)(_customerPrefabList)(simplePaymentPanel)(cardPaymentPanel)(cashPaymentPanel);
  v(totalBillTextList)(recievedText)(changeCashText)(givenChangeText)(parentCash)(instantiatePoint)(billMovePoint);
  v(coinMovePoint)(oneCentCoin)(fiveCentCoin)(tenCentCoin)(twentyCentCoin)(fiftyCentCoin)(oneDollarBill);
  v(fiveDollarBill)(tenDollarBill)(twentyDollarBill)(fiftyDollarBill)(payWithCardTutorial)(payWithCashTutorial);
  v(handIcon)(counterView)(scannedText);
  for (CurrencyData& c : currencyList) v(c.currencyObject);
}

int32_t CashOutManager::GetStandIndex() {
  currentAvaiableIndex = std::max<int32_t>(0, static_cast<int32_t>(customerList.size()) - 1);
  return currentAvaiableIndex;
}

void CashOutManager::JoinQueue(CustomerStateManager* customer) {
  if (!customer) return;
  std::erase_if(customerList, [](const auto& c) { return !c; });
  customerList.push_back(customer);
  customer->counterStandIndex = GetStandIndex();
  // Written once the stand is known: a restart puts the newcomer back at its own stand.
  SaveCustomersData();
}

void CashOutManager::MoveQueueUp() {
  std::erase_if(customerList, [](const auto& c) { return !c; });
  for (size_t i = 0; i < customerList.size(); ++i) {
    CustomerStateManager* customer = customerList[i].get();
    const auto index = static_cast<int32_t>(i);
    // One whose place did not change is already walking there or handing over.
    if (customer->counterStandIndex == index) continue;
    customer->counterStandIndex = index;
    customer->ChangeState(customer->goStandAtCounterState);
  }
}

engine::Transform* CashOutManager::StandPoint(int32_t index) {
  std::erase_if(standPointsList, [](const auto& s) { return !s; });
  if (standPointsList.empty()) return nullptr;
  const auto i = static_cast<size_t>(std::max(0, index));
  while (standPointsList.size() <= i && standPointsList.size() >= 2) {
    engine::Transform* last = standPointsList.back().get();
    const engine::Vector3 step = last->position() - standPointsList[standPointsList.size() - 2]->position();
    engine::Object* extra = object()->world()->CreateObject("Stand" + std::to_string(standPointsList.size()),
                                                            last->parent() ? last->parent()->object() : nullptr);
    extra->transform()->SetPositionAndRotation(last->position() + step, last->rotation());
    standPointsList.push_back(extra->transform());
  }
  return standPointsList[std::min(i, standPointsList.size() - 1)].get();
}

void CashOutManager::SaveCustomersData() {
  if (!counterCustomerDataSO) return;
  counterCustomerDataSO->counterCustomerList.clear();
  for (const auto& ref : customerList) {
    CustomerStateManager* customer = ref.get();
    if (!customer) continue;
    CounterCustomerInfo info;
    info.customerIdenty = customer->customerIdentity;
    info.standIndex = customer->counterStandIndex;
    for (const auto& product : customer->boughtProductsList)
      if (product) info.productList.push_back(CounterCustomerProduct{product->productType});
    counterCustomerDataSO->counterCustomerList.push_back(std::move(info));
  }
  if (StoreHandler* store = StoreHandler::Current(object()->world()))
    store->saveWriter.SaveCounterCustomerData(*counterCustomerDataSO, true);
}

bool CashOutManager::HasCustomerAtCounter() const {
  return std::any_of(customerList.begin(), customerList.end(), [](const auto& c) { return static_cast<bool>(c); });
}

void CashOutManager::RemoveFromQueue(CustomerStateManager* customer) {
  std::erase_if(customerList, [customer](const auto& c) { return !c || c.get() == customer; });
  if (currentCustomer == customer) currentCustomer = nullptr;
}

}  // namespace game
