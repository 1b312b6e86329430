#pragma once
#include <memory>
#include <vector>

#include "data/CustomersGlobalDataSO.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "store/StorePartners.h"

namespace game {

class CashOutManager;
class CustomerStateManager;

// The store's customers: a fixed pool made shortly after the store opens its doors for
// the day's play and reused for as long as the scene runs. Each customer walks one of the
// four street paths towards the door, where it asks CanEnterStore; admitted, it shops;
// refused, it walks one of the four exit paths, vanishes for a moment and comes along the
// next street path. The spawner hands out the paths in rotation, admits customers while
// the shop is open, has stock on its shelves and is under its limit, and counts who is in.
//
//   spawner->StartSpawning();  // once, by the store hub after the store is rebuilt
//   if (spawner->CanEnterStore()) customer->GoToShop();
class CustomerSpawner : public engine::ComponentT<CustomerSpawner>, public ICustomerSpawner {
 public:
  engine::Ref<engine::Transform> storeEnterPoint;
  int32_t maxShopCustomer = 4;
  std::vector<engine::Ref<CustomerStateManager>> customerPrefabs;
  std::vector<engine::Ref<engine::Transform>> enterPointList_1, enterPointList_2, enterPointList_3, enterPointList_4;
  std::vector<engine::Ref<engine::Transform>> ExitPointList_1, ExitPointList_2, ExitPointList_3, ExitPointList_4;
  engine::Ref<engine::Transform> parentHolder;
  float nextCustomerCallDelay = 5;
  std::vector<engine::Ref<CustomerStateManager>> spawnCustomersList;
  int32_t rackTotalProductsCount = 0;
  static CustomerSpawner* instance;
  std::shared_ptr<const CustomersGlobalDataSO> currentCustomerGlobalData;
  engine::RoutineHandle callRoutineRef;
  std::vector<engine::Ref<CustomerStateManager>> wentoShopCustomerList;
  bool stopCustomer = false;
  int32_t s_c_Index = 0;
  int32_t enterPointIndex = 1;
  int32_t exitPointIndex = 0;
  // The store's checkout counter, given to every customer made.
  engine::Ref<CashOutManager> cashOutManager;
  // Every customer made from the templates, in order (the pool).
  std::vector<engine::Ref<CustomerStateManager>> createdCustomers;

  // Customers per creation routine, the routines run side by side, and the wait between
  // two customers of a routine.
  static constexpr int kBatchSize = 4;
  static constexpr int kRoutines = 4;
  static constexpr float kBatchWait = 10;

  void Awake() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override;

  // --- ICustomerSpawner ---
  void SetStopCustomer(bool stop) override { stopCustomer = stop; }
  int CustomerWentToshopCount() const override { return customerWentToshopCount_; }
  void StartSpawning() override;

  void SetCustomerWentToshopCount(int count) { customerWentToshopCount_ = count < 0 ? 0 : count; }
  // Whether the customer at the door may come in (and counts it in when so).
  bool CanEnterStore();
  std::vector<engine::Ref<engine::Transform>> GetTowardsShopPath();
  std::vector<engine::Ref<engine::Transform>> GetExitPath();
  const std::vector<engine::Ref<CustomerStateManager>>& GetCustomerPrefabList() const { return customerPrefabs; }
  void StartCallCustomerRoutine();
  void StopCallRoutine();
  bool HasSpawningStarted() const { return spawningStarted_; }
  // Makes a customer from the template, set up as the creation routines set up theirs, and
  // sends it along the next street path.
  CustomerStateManager* SpawnCustomer(const CustomerStateManager& prefab);

  // --- what customers tell the spawner ---
  // Walked out of the shop (with or without buying): one fewer inside.
  void CustomerLeftShop(CustomerStateManager* customer);
  // Walked out having found nothing to buy: one fewer inside, and one more refused.
  void CustomerLeftWithoutBuying(CustomerStateManager* customer);
  // Customers the open shop refused since the scene began: turned away at the door (empty
  // shelves, full shop) or gone out with nothing. A closed shop refuses no one, it merely
  // is not trading. Kept for the day's figures and saved nowhere.
  int RefusedCount() const { return refusedCount_; }
  void RemoveFromShopList(CustomerStateManager* customer);
  // Back from a shopping trip: available to the call routine again (once).
  void ReturnToPool(CustomerStateManager* customer);
  // Destroyed: out of every list.
  void Forget(CustomerStateManager* customer);

 private:
  engine::Routine CreationRoutine(int count, float wait);
  engine::Routine CallCustomerRiutine();
  // Makes the next template's customer and sends it along the street; false once every
  // template has been made.
  bool CreateNextCustomer();
  // False (logged once) when any street or exit path has no points.
  bool PathsUsable();
  void CountShelfProducts();
  bool StoreOpen() const;

  int customerWentToshopCount_ = 0;
  int refusedCount_ = 0;
  bool spawningStarted_ = false;
  bool pathsWarned_ = false;
};

}  // namespace game

#include "checkout/CashOutManager.h"
#include "customers/CustomerStateManager.h"
