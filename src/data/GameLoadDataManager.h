#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/CounterCustomerDataSO.h"
#include "data/DeliveredBoxesSO.h"
#include "data/FurnitureStorageInfo.h"
#include "data/GlobalLicenseSO.h"
#include "data/PendingDeliveriesSO.h"
#include "data/ProductDataSO.h"
#include "data/SaveDataValidator.h"
#include "data/StoreBoughtFurnituresSO.h"
#include "data/StoreGlobalDataSO.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class SharedGameData;

// Reads the save folder of one store mode into the shared records while the main menu is
// shown, and resets them for a new game. The record fields point at the same shared
// records the store uses; the default copies are read-only.
//
// A file that does not parse, has a wrong type anywhere or is too large is set aside as
// "<name>.corrupt", logged, and treated as missing; values out of range are put in range.
class GameLoadDataManager : public engine::ComponentT<GameLoadDataManager> {
 public:
  std::string folderName = "MobileStore";
  std::string fileExtension = "json";
  std::shared_ptr<StoreGlobalDataSO> storeGlobalDataSO;
  std::shared_ptr<const StoreGlobalDataSO> storeGlobalDataSOBackUp;
  std::shared_ptr<GlobalLicenseSO> licenseSO;
  std::shared_ptr<const GlobalLicenseSO> licenseSOBackUp;
  std::vector<std::shared_ptr<ProductDataSO>> productDataList;
  std::shared_ptr<DeliveredBoxesSO> deliveredBoxesSO;
  std::shared_ptr<StoreBoughtFurnituresSO> storeBoughtFurnituresSO;
  std::shared_ptr<const StoreBoughtFurnituresSO> storeBoughtFurnituresBackupSO;
  std::shared_ptr<PendingDeliveriesSO> groceryPendingDeliveriesSO;
  std::shared_ptr<CounterCustomerDataSO> counterCustomerDataSO;
  std::vector<std::filesystem::path> savedJsonFiles;  // filled by LoadAllJsonFiles
  std::filesystem::path currentSelectedFile;          // found by the last CheckFileExits
  // The cabinets of each furniture kind, so that saved cabinet contents stay within them.
  std::vector<FurnitureStorageInfo> furnitureStorageList;

  // Points every record field at the application's shared records.
  void UseRecords(SharedGameData& data);

  // Starts the loading routine.
  void Start() override;
  // The loading routine: about 1.7 seconds, spread over frames.
  engine::Routine LoadGameData();
  // True once the loading routine has run to its end.
  bool loadingDone() const { return loadingDone_; }

  void CheckDirectory();
  void LoadAllJsonFiles();
  // Looks only in the list made by LoadAllJsonFiles; the name must match exactly.
  bool CheckFileExits(const std::string& fileName);

  void LoadProductData();
  void LoadDeliveredBoxesData();
  void LoadFurnitureData();
  void LoadPendingDeliveryData();
  void LoadStoreGlobalData();
  void LoadLicenseData();
  void LoadCounterCustomerData();

  void LoadStoreGlobalDefault();
  void LoadLicenseDefault();
  void LoadFurnitureDeafult();

  // The new-game reset: empties the lists, the preference store and the save folder, and
  // puts the default records back.
  void DeleteAllData();

  std::filesystem::path FolderPath() const;

 private:
  SaveDataValidator Validator() const;
  // Reads currentSelectedFile onto `record` and checks it; a corrupt file is set aside.
  template <class R, class Check>
  bool ReadSelected(R& record, Check&& check);
  void ForgetListed(const std::filesystem::path& file);
  void ResetProducts();
  void DeleteSaveFiles(const std::filesystem::path& folder);

  bool loadingDone_ = false;
};

}  // namespace game
