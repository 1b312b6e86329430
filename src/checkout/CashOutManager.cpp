// The counter's queue: joining, the stands, moving up and the saved customers.
#include "checkout/CashOutManager.h"

#include <algorithm>

#include "customers/CustomerSpawner.h"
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
  v(handIcon)(counterView)(scannedText)(scannedFor_)(paidCustomer_);
  // The currency entries are plain structs, so the reference inside each one has to be visited by
  // itself.
  for (CurrencyData& c : currencyList) v(c.currencyObject);
}

// Gives the stand of the last customer in the list, so JoinQueue must add the newcomer before
// calling it: with three in the list the result is 2. An empty list gives 0 instead of -1.
int32_t CashOutManager::GetStandIndex() {
  currentAvaiableIndex = std::max<int32_t>(0, static_cast<int32_t>(customerList.size()) - 1);
  return currentAvaiableIndex;
}

void CashOutManager::JoinQueue(CustomerStateManager* customer) {
  if (!customer) return;
  // Dead references go first, or they would count towards the size and the newcomer would stand
  // behind a gap.
  std::erase_if(customerList, [](const auto& c) { return !c; });
  customerList.push_back(customer);
  customer->counterStandIndex = GetStandIndex();
  // Written once the stand is known: a restart puts the newcomer back at its own stand.
  SaveCustomersData();
}

// Makes each customer's stand equal to its place in the list. If the first of stands 0, 1, 2 is
// removed, the other two go from 1 and 2 to 0 and 1. RemoveFromQueue does not renumber, so the
// queue closes up only when this runs.
void CashOutManager::MoveQueueUp() {
  std::erase_if(customerList, [](const auto& c) { return !c; });
  for (size_t i = 0; i < customerList.size(); ++i) {
    CustomerStateManager* customer = customerList[i].get();
    const auto index = static_cast<int32_t>(i);
    // One whose place did not change is already walking there or handing over.
    if (customer->counterStandIndex == index) continue;
    // Set before the state change, so the state is entered with the new stand already in place.
    customer->counterStandIndex = index;
    customer->ChangeState(customer->goStandAtCounterState);
  }
}

// Returns the stand for a place in the queue, adding stands when the queue outgrows them. With two
// stands and index 3, two more are created and the fourth is returned. A single stand gives no
// spacing to continue, so it serves every index; no stands give null, and a negative index counts
// as 0.
engine::Transform* CashOutManager::StandPoint(int32_t index) {
  std::erase_if(standPointsList, [](const auto& s) { return !s; });
  if (standPointsList.empty()) return nullptr;
  const auto i = static_cast<size_t>(std::max(0, index));
  while (standPointsList.size() <= i && standPointsList.size() >= 2) {
    engine::Transform* last = standPointsList.back().get();
    // The gap between the last two stands is repeated, so added stands carry on the line in the
    // same direction.
    const engine::Vector3 step = last->position() - standPointsList[standPointsList.size() - 2]->position();
    engine::Object* extra = object()->world()->CreateObject("Stand" + std::to_string(standPointsList.size()),
                                                            last->parent() ? last->parent()->object() : nullptr);
    extra->transform()->SetPositionAndRotation(last->position() + step, last->rotation());
    standPointsList.push_back(extra->transform());
  }
  return standPointsList[std::min(i, standPointsList.size() - 1)].get();
}

// Lists each customer once, the queue first; SaveCustomersData relies on that order. Queued
// customers count even with nothing in hand, since their goods may already be scanned, while
// others need goods. The paid customer is left out.
std::vector<CustomerStateManager*> CashOutManager::CustomersWithGoods() const {
  std::vector<CustomerStateManager*> out;
  auto add = [&](CustomerStateManager* c, bool queued) {
    if (!c || c == paidCustomer_.get() || std::find(out.begin(), out.end(), c) != out.end()) return;
    if (queued || !c->GoodsHeld().empty()) out.push_back(c);
  };
  for (const auto& c : customerList) add(c.get(), true);
  if (const CustomerSpawner* spawner = CustomerSpawner::instance) {
    for (const auto& c : spawner->createdCustomers) add(c.get(), false);
    // Customers brought back at the start are in the shop but not of the pool.
    for (const auto& c : spawner->wentoShopCustomerList) add(c.get(), false);
  }
  return out;
}

// Joins goods already scanned but unpaid with those still held: two scanned and three held give
// five entries. The scanned ones belong only to the customer in scannedFor_.
std::vector<Product_Type> CashOutManager::UnpaidGoods(const CustomerStateManager& customer) const {
  std::vector<Product_Type> goods;
  if (&customer == scannedFor_.get()) goods = scannedUnpaid_;
  for (const BaseProduct* product : customer.GoodsHeld()) goods.push_back(product->productType);
  return goods;
}

void CashOutManager::SaveCustomersData() {
  if (!counterCustomerDataSO) return;
  // The list is rebuilt from nothing on each save, so customers who no longer qualify drop out.
  counterCustomerDataSO->counterCustomerList.clear();
  int32_t nextStand = 0;
  for (CustomerStateManager* customer : CustomersWithGoods()) {
    CounterCustomerInfo info;
    info.customerIdenty = customer->customerIdentity;
    // One not yet queued takes the stand behind the queue when it comes back.
    const bool queued = std::any_of(customerList.begin(), customerList.end(), [&](const auto& c) { return c.get() == customer; });
    info.standIndex = queued ? customer->counterStandIndex : nextStand;
    // Stays one past the highest stand given so far. With stands 0 and 1 queued, the next two
    // shoppers are saved at 2 and 3.
    nextStand = std::max(nextStand, info.standIndex + 1);
    for (Product_Type type : UnpaidGoods(*customer)) info.productList.push_back(CounterCustomerProduct{type});
    counterCustomerDataSO->counterCustomerList.push_back(std::move(info));
  }
  if (StoreHandler* store = StoreHandler::Current(object()->world()))
    store->saveWriter.SaveCounterCustomerData(*counterCustomerDataSO, true);
}

bool CashOutManager::HasCustomerAtCounter() const {
  // Entries can be dead references, so a list that is not empty does not prove that someone is
  // waiting.
  return std::any_of(customerList.begin(), customerList.end(), [](const auto& c) { return static_cast<bool>(c); });
}

void CashOutManager::RemoveFromQueue(CustomerStateManager* customer) {
  // Sweeps out dead references too. Neither the stand numbers nor the saved data are updated here.
  std::erase_if(customerList, [customer](const auto& c) { return !c || c.get() == customer; });
  if (currentCustomer == customer) currentCustomer = nullptr;
}

}  // namespace game
