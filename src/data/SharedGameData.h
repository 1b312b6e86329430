#pragma once
#include <filesystem>
#include <memory>

#include "data/CounterCustomerDataSO.h"
#include "data/DeliveredBoxesSO.h"
#include "data/DuringGameData.h"
#include "data/GameCatalogue.h"
#include "data/GlobalLicenseSO.h"
#include "data/PendingDeliveriesSO.h"
#include "data/StoreBoughtFurnituresSO.h"
#include "data/StoreGlobalDataSO.h"

namespace game {

// The records every scene shares, owned by the application and alive across scene loads:
// the catalogue, the live saved records and the read-only default copies of a new store.
// Components hold these pointers, so the loader and the store change the same records.
class SharedGameData {
 public:
  // The application's records (empty until LoadFromAssets).
  static SharedGameData& Instance();

  // Reads the catalogue and the new-store defaults from `assetsFolder` and makes every
  // live record a copy of its default (an empty list where there is none). Call once at
  // start, before components take the pointers. False when the assets are unusable (each
  // problem is logged).
  bool LoadFromAssets(const std::filesystem::path& assetsFolder);

  GameCatalogue catalogue;

  std::shared_ptr<StoreGlobalDataSO> storeGlobalData = std::make_shared<StoreGlobalDataSO>();
  std::shared_ptr<GlobalLicenseSO> license = std::make_shared<GlobalLicenseSO>();
  std::shared_ptr<StoreBoughtFurnituresSO> boughtFurnitures = std::make_shared<StoreBoughtFurnituresSO>();
  std::shared_ptr<DeliveredBoxesSO> deliveredBoxes = std::make_shared<DeliveredBoxesSO>();
  std::shared_ptr<PendingDeliveriesSO> pendingDeliveries = std::make_shared<PendingDeliveriesSO>();
  std::shared_ptr<CounterCustomerDataSO> counterCustomerData = std::make_shared<CounterCustomerDataSO>();
  std::shared_ptr<DuringGameData> duringGameData = std::make_shared<DuringGameData>();

  // Never changed by play: a new game copies them over the live records.
  std::shared_ptr<const StoreGlobalDataSO> storeGlobalDataBackUp = std::make_shared<StoreGlobalDataSO>();
  std::shared_ptr<const GlobalLicenseSO> licenseBackUp = std::make_shared<GlobalLicenseSO>();
  std::shared_ptr<const StoreBoughtFurnituresSO> boughtFurnituresBackUp = std::make_shared<StoreBoughtFurnituresSO>();
};

}  // namespace game
