/*
 * Makes the store's customers and keeps the count of those inside. StartSpawning launches routines
 * that clone the templates, enter each clone in the waiting list and the pool, and send it along a
 * street path. A customer is counted in either by CanEnterStore or by the call routine, which
 * picks the waiting one nearest the door. The CustomerLeft methods count it out, ReturnToPool
 * makes it available again, and Forget must run when it is destroyed so that no list keeps it.
 */
#include "customers/CustomerSpawner.h"

#include <algorithm>

#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "store/MarketManager.h"

namespace game {

CustomerSpawner* CustomerSpawner::instance = nullptr;

namespace {

using Path = std::vector<engine::Ref<engine::Transform>>;

// Takes out the given customer and, in the same pass, references that have become null.
template <class List>
void Erase(List& list, const CustomerStateManager* customer) {
  std::erase_if(list, [customer](const auto& c) { return !c || c.get() == customer; });
}

template <class List>
bool Holds(const List& list, const CustomerStateManager* customer) {
  return std::any_of(list.begin(), list.end(), [customer](const auto& c) { return c.get() == customer; });
}

}  // namespace

void CustomerSpawner::Awake() { instance = this; }

void CustomerSpawner::OnDestroy() {
  // A spawner that has since taken over the pointer keeps it when an older one is destroyed.
  if (instance == this) instance = nullptr;
}

void CustomerSpawner::VisitRefs(engine::RefVisitor& v) {
  v(storeEnterPoint)(customerPrefabs)(enterPointList_1)(enterPointList_2)(enterPointList_3)(enterPointList_4);
  v(ExitPointList_1)(ExitPointList_2)(ExitPointList_3)(ExitPointList_4)(parentHolder)(spawnCustomersList);
  v(wentoShopCustomerList)(cashOutManager)(createdCustomers);
}

// The started flag is set before the paths are checked, so a call that finds an empty path is not
// tried again by a later call.
void CustomerSpawner::StartSpawning() {
  if (spawningStarted_) return;
  spawningStarted_ = true;
  if (!currentCustomerGlobalData) currentCustomerGlobalData = SharedGameData::Instance().catalogue.customersGlobalData;
  if (currentCustomerGlobalData) {
    nextCustomerCallDelay = currentCustomerGlobalData->nextCustomerWaitTime;
    maxShopCustomer = currentCustomerGlobalData->maxStoreCustomer;
  }
  // Without paths nobody could walk anywhere: nobody is made, and nothing fails.
  if (!PathsUsable()) return;
  // The routines share s_c_Index, so they never make the same template twice. Four routines of
  // four make 16 customers at most: templates 0 to 3 in the first round, 4 to 7 ten seconds later,
  // and so on until the templates run out.
  for (int i = 0; i < kRoutines; ++i) StartCoroutine(CreationRoutine(kBatchSize, kBatchWait));
}

engine::Routine CustomerSpawner::CreationRoutine(int count, float wait) {
  for (int i = 0; i < count; ++i) {
    if (!CreateNextCustomer()) co_return;
    co_await engine::Wait(wait);
  }
}

bool CustomerSpawner::CreateNextCustomer() {
  if (s_c_Index >= static_cast<int32_t>(customerPrefabs.size())) return false;
  const CustomerStateManager* prefab = customerPrefabs[s_c_Index].get();
  ++s_c_Index;
  // A null template uses up its turn but still returns true, so the routine goes on to the next
  // one.
  if (prefab) SpawnCustomer(*prefab);
  return true;
}

CustomerStateManager* CustomerSpawner::SpawnCustomer(const CustomerStateManager& prefab) {
  engine::World* world = object()->world();
  engine::Object* made = world->Instantiate(prefab.object(), parentHolder.get());
  made->SetActive(false);  // set up before its first frame
  CustomerStateManager* customer = made->GetComponent<CustomerStateManager>();
  const CustomersGlobalDataSO tuning = currentCustomerGlobalData ? *currentCustomerGlobalData : CustomersGlobalDataSO{};
  customer->wayPointIndex = 0;
  customer->shopDoorTransform = storeEnterPoint;
  customer->maxCabinetProductsToBuy = tuning.maxProductFromCabinet;
  // A limit of 1 or less skips the draw and gives a shopping list of one.
  customer->productsToBuyCount =
      tuning.maxProductsToBuy <= 1 ? 1 : engine::Random::Shared().Range(1, tuning.maxProductsToBuy);
  customer->shopHandler = StoreHandler::Current(world);
  customer->customerSpawner = this;
  customer->cashOutManager = cashOutManager;
  made->SetActive(true);
  spawnCustomersList.push_back(customer);
  createdCustomers.push_back(customer);
  // Entered last, when the references and limits above are in place and the object is active.
  customer->ChangeState(customer->walkToShopState);
  return customer;
}

bool CustomerSpawner::PathsUsable() {
  for (const Path* p : {&enterPointList_1, &enterPointList_2, &enterPointList_3, &enterPointList_4, &ExitPointList_1,
                        &ExitPointList_2, &ExitPointList_3, &ExitPointList_4})
    if (p->empty()) {
      if (!pathsWarned_) engine::Log::Warning("customer paths: a street or exit path has no points; nobody comes in");
      pathsWarned_ = true;
      return false;
    }
  return true;
}

// The index moves on before it is used. It starts at 1, so the first call gives list 2, then 3 and
// 4; the next step reaches 5 and wraps to list 1. GetExitPath starts at 0 and so begins with list
// 1.
Path CustomerSpawner::GetTowardsShopPath() {
  if (++enterPointIndex >= 5) enterPointIndex = 1;
  switch (enterPointIndex) {
    case 1: return enterPointList_1;
    case 2: return enterPointList_2;
    case 3: return enterPointList_3;
    default: return enterPointList_4;
  }
}

Path CustomerSpawner::GetExitPath() {
  if (++exitPointIndex >= 5) exitPointIndex = 1;
  switch (exitPointIndex) {
    case 1: return ExitPointList_1;
    case 2: return ExitPointList_2;
    case 3: return ExitPointList_3;
    default: return ExitPointList_4;
  }
}

void CustomerSpawner::CountShelfProducts() {
  StoreHandler* store = StoreHandler::Current(object()->world());
  rackTotalProductsCount = store ? store->TotalProductsInAllRacks() : 0;
}

bool CustomerSpawner::StoreOpen() const {
  StoreHandler* store = StoreHandler::Current(object()->world());
  return store && store->isStoreOpen;
}

// Admitting and counting are one step, so two customers asking in the same frame cannot share the
// last place: with a limit of 4 and 3 inside, the first makes it 4 and the second is refused. Call
// it once per entry, since each true adds one.
bool CustomerSpawner::CanEnterStore() {
  if (stopCustomer) return false;
  if (!PathsUsable()) return false;
  if (!StoreOpen()) return false;
  CountShelfProducts();
  if (rackTotalProductsCount <= 0 || customerWentToshopCount_ >= maxShopCustomer) {
    ++refusedCount_;
    return false;
  }
  ++customerWentToshopCount_;
  return true;
}

void CustomerSpawner::StartCallCustomerRoutine() {
  // (The guided first day, when it runs, keeps the call routine off.)
  StopCallRoutine();
  callRoutineRef = StartCoroutine(CallCustomerRiutine());
}

void CustomerSpawner::StopCallRoutine() {
  if (callRoutineRef.id() != 0) StopCoroutine(callRoutineRef);
  callRoutineRef = {};
}

// After 7 seconds the loop sends in one customer per round. A round lasts nextCustomerCallDelay
// plus 2 seconds, so a delay of 5 gives one about every 7 seconds; while the shop cannot take
// anyone it looks again every 2 seconds.
engine::Routine CustomerSpawner::CallCustomerRiutine() {
  co_await engine::Wait(5);
  co_await engine::Wait(2);
  while (true) {
    CountShelfProducts();
    if (!(StoreOpen() && rackTotalProductsCount > 0 && customerWentToshopCount_ < maxShopCustomer)) {
      co_await engine::Wait(2);
      continue;
    }
    co_await engine::Wait(nextCustomerCallDelay);
    const engine::Vector3 door = storeEnterPoint ? storeEnterPoint->position() : engine::Vector3{0, 0, 0};
    // Null references go first, because the comparison below dereferences its entries.
    std::erase_if(spawnCustomersList, [](const auto& c) { return !c; });
    std::sort(spawnCustomersList.begin(), spawnCustomersList.end(), [&door](const auto& a, const auto& b) {
      return glm::distance(a->transform()->position(), door) < glm::distance(b->transform()->position(), door);
    });
    if (!spawnCustomersList.empty()) {
      CustomerStateManager* next = spawnCustomersList.front().get();
      if (currentCustomerGlobalData) next->maxCabinetProductsToBuy = currentCustomerGlobalData->maxProductFromCabinet;
      next->GoToShop();
      wentoShopCustomerList.push_back(next);
      // This routine tests stock and limit itself, so it also does its own counting in.
      ++customerWentToshopCount_;
      spawnCustomersList.erase(spawnCustomersList.begin());
    }
    co_await engine::Wait(2);
  }
}

void CustomerSpawner::CustomerLeftShop(CustomerStateManager* customer) {
  // The setter stops at zero, so a customer leaving without having been counted in cannot make the
  // count negative.
  SetCustomerWentToshopCount(customerWentToshopCount_ - 1);
  RemoveFromShopList(customer);
}

void CustomerSpawner::CustomerLeftWithoutBuying(CustomerStateManager* customer) {
  ++refusedCount_;
  CustomerLeftShop(customer);
}

void CustomerSpawner::RemoveFromShopList(CustomerStateManager* customer) { Erase(wentoShopCustomerList, customer); }

void CustomerSpawner::ReturnToPool(CustomerStateManager* customer) {
  // Customers that came in at the door never left this list: a second entry would send
  // the same customer in twice.
  if (!Holds(spawnCustomersList, customer)) spawnCustomersList.push_back(customer);
  RemoveFromShopList(customer);
}

void CustomerSpawner::Forget(CustomerStateManager* customer) {
  Erase(spawnCustomersList, customer);
  Erase(wentoShopCustomerList, customer);
  Erase(createdCustomers, customer);
}

}  // namespace game
