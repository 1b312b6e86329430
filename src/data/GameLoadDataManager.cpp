/*
 * Restores saved progress into the shared game records and, on request, wipes it. The loading
 * routine prepares the folder, lists the save files, then restores one kind of record per step
 * with short waits between. Each step selects its file with CheckFileExits, which leaves the path
 * in currentSelectedFile for ReadSelected, and reads into a local record that reaches the live
 * data only after a successful read. Otherwise the step falls back to authored defaults or an
 * empty list, except that products keep their present prices. DeleteAllData removes the files and
 * returns the records to a new game's state.
 */
#include "data/GameLoadDataManager.h"

#include <algorithm>
#include <system_error>

#include "data/SaveFileReader.h"
#include "data/SaveFolder.h"
#include "data/SaveProblems.h"
#include "data/SharedGameData.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SaveBatchJournal.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveQueue.h"

namespace game {

using engine::Log;

// Must run before the loading routine gets to work: a load step whose record is still null returns
// without doing anything.
void GameLoadDataManager::UseRecords(SharedGameData& data) {
  storeGlobalDataSO = data.storeGlobalData;
  storeGlobalDataSOBackUp = data.storeGlobalDataBackUp;
  licenseSO = data.license;
  licenseSOBackUp = data.licenseBackUp;
  productDataList = data.catalogue.productDataList;
  deliveredBoxesSO = data.deliveredBoxes;
  storeBoughtFurnituresSO = data.boughtFurnitures;
  storeBoughtFurnituresBackupSO = data.boughtFurnituresBackUp;
  groceryPendingDeliveriesSO = data.pendingDeliveries;
  counterCustomerDataSO = data.counterCustomerData;
  furnitureStorageList = data.catalogue.furnitureStorageList;
}

void GameLoadDataManager::Start() { StartCoroutine(LoadGameData()); }

// Runs in slices, giving up control at each co_await, so other code can see half-loaded records
// until loadingDone_ turns true. The waits add up to 1.7: 1.0 at the start and seven of 0.1.
engine::Routine GameLoadDataManager::LoadGameData() {
  loadingDone_ = false;
  co_await engine::Wait(1.0);
  CheckDirectory();
  // Has to come before the load steps, since CheckFileExits searches the list built here and not
  // the disk.
  LoadAllJsonFiles();
  co_await engine::Wait(0.1);
  LoadProductData();
  co_await engine::Wait(0.1);
  LoadDeliveredBoxesData();
  co_await engine::Wait(0.1);
  LoadFurnitureData();
  co_await engine::Wait(0.1);
  LoadPendingDeliveryData();
  co_await engine::Wait(0.1);
  LoadStoreGlobalData();
  co_await engine::Wait(0.1);
  LoadLicenseData();
  co_await engine::Wait(0.1);
  LoadCounterCustomerData();
  loadingDone_ = true;
}

std::filesystem::path GameLoadDataManager::FolderPath() const { return SaveFolder::Path(folderName); }

// The validator receives pointers to this object's own lists, so it must not outlive the manager;
// each load step makes a local one.
SaveDataValidator GameLoadDataManager::Validator() const {
  return SaveDataValidator(&productDataList, &furnitureStorageList);
}

void GameLoadDataManager::CheckDirectory() {
  const std::string problem = SaveFolder::CheckUsable(folderName);
  // An empty text means the folder is usable. Otherwise the clean-up below is skipped, but the
  // loading routine still goes on and uses whatever it can list.
  if (!problem.empty()) {
    Log::Error("progress cannot be saved: " + problem);
    SaveProblems::SetFolderUnusable(problem);
    return;
  }
  // Left by a write that was cut short (the game was killed): never read, so never needed.
  // This run's own writes finish first.
  engine::SaveQueue::Shared().Flush();
  // A batch of files the kill cut short is completed first, so the records read agree.
  engine::SaveQueue::FinishInterruptedBatch(FolderPath());
  engine::AtomicFile::RemoveTemporaries(FolderPath());
}

void GameLoadDataManager::LoadAllJsonFiles() {
  // Writes still queued from the store scene must be on disk before the folder is read.
  engine::SaveQueue::Shared().Flush();
  savedJsonFiles.clear();
  std::error_code ec;
  // The error_code forms keep a missing or unreadable folder from throwing: the loop just ends and
  // the list stays as far as it got, possibly empty.
  for (std::filesystem::directory_iterator it(FolderPath(), ec), end; !ec && it != end; it.increment(ec)) {
    // Whatever bears a save file's name is listed, files or not: reading it tells a save
    // from something that cannot be read and must be left alone.
    if (SaveFolder::HasExtension(it->path().filename().string(), fileExtension)) savedJsonFiles.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the listing the same on each run.
  std::sort(savedJsonFiles.begin(), savedJsonFiles.end());
}

// Besides answering, this selects the file for the next ReadSelected. On a miss
// currentSelectedFile keeps its earlier value, so callers must not read after a false result.
bool GameLoadDataManager::CheckFileExits(const std::string& fileName) {
  const std::string wanted = SaveFolder::FileName(fileName, fileExtension);
  for (const auto& file : savedJsonFiles)
    if (file.filename().string() == wanted) {
      currentSelectedFile = file;
      return true;
    }
  return false;
}

// The argument must not refer to an element of savedJsonFiles, because std::remove shifts elements
// while it still compares against it. ReadSelected passes its own copy.
void GameLoadDataManager::ForgetListed(const std::filesystem::path& file) {
  savedJsonFiles.erase(std::remove(savedJsonFiles.begin(), savedJsonFiles.end(), file), savedJsonFiles.end());
}

// Reads the selected file into record and returns true only if it can be used. On each failure the
// file leaves the list, so later look-ups in this run no longer find it. Callers pass a local
// record and copy from it after true, which keeps a failed read away from live data.
template <class R, class Check>
bool GameLoadDataManager::ReadSelected(R& record, Check&& check) {
  const auto file = currentSelectedFile;
  SaveFileStatus status = SaveFileReader::FromFile(file, record, std::forward<Check>(check));
  // A corrupt file is moved out of the way, so the name is free for a new save.
  if (status.state == SaveFileState::Corrupt) {
    SaveFileReader::SetAside(file, status.reason);
    ForgetListed(file);
    return false;
  }
  if (status.state == SaveFileState::Unreadable) {
    // Not corrupt: it stays as it is, and the run neither loads it nor saves over it.
    Log::Warning(file.filename().string() + " cannot be loaded: " + status.reason + "; it is kept and not saved over");
    SaveProblems::Protect(file);
    SaveProblems::Report(file.filename().string() + " cannot be read: " + status.reason +
                         ". It is kept as it is; this run's changes to it are not saved.");
    ForgetListed(file);
    return false;
  }
  // The file was listed but has vanished since, which is treated like having no save and is not
  // reported as a problem.
  if (status.state == SaveFileState::Missing) {
    ForgetListed(file);
    return false;
  }
  // Values that had to be clamped are logged, yet the load still counts as a success.
  SaveFileReader::LogClamped(file, status.clamped);
  return true;
}

void GameLoadDataManager::LoadProductData() {
  const SaveDataValidator validator = Validator();
  for (const auto& product : productDataList) {
    if (!product || !CheckFileExits(product->productName)) continue;
    // Starts from the product's current price state, so whatever the reader leaves untouched keeps
    // its value and not a blank default.
    ProductSavedPrice saved;
    saved.userSetPrice = product->userSetPrice;
    saved.priceUpdatedByUser = product->priceUpdatedByUser;
    saved.playerUsedBoostAmount = product->playerUsedBoostAmount;
    auto keepPrice = [&](ProductSavedPrice& r, engine::JsonReadReport& report) {
      validator.CheckPrice(*product, r, report);
    };
    // A failed read affects this product alone; it keeps its prices and the loop moves on.
    if (!ReadSelected(saved, keepPrice)) continue;
    // Only the player's price state comes back; the catalogue wins for everything else.
    product->userSetPrice = saved.userSetPrice;
    product->priceUpdatedByUser = saved.priceUpdatedByUser;
    product->playerUsedBoostAmount = saved.playerUsedBoostAmount;
  }
}

void GameLoadDataManager::LoadDeliveredBoxesData() {
  if (!deliveredBoxesSO) return;
  const SaveDataValidator validator = Validator();
  DeliveredBoxesSO fresh;
  auto check = [&](DeliveredBoxesSO& r, engine::JsonReadReport& report) { validator.Check(r, report); };
  // The && matters: ReadSelected must not run after a miss, when the selection may still be
  // another record's file. Without a usable save the list is emptied, so boxes from an earlier
  // session do not linger.
  if (CheckFileExits(deliveredBoxesSO->fileName) && ReadSelected(fresh, check))
    deliveredBoxesSO->deliveredBoxesList = std::move(fresh.deliveredBoxesList);
  else
    deliveredBoxesSO->deliveredBoxesList.clear();
}

void GameLoadDataManager::LoadFurnitureData() {
  if (!storeBoughtFurnituresSO) return;
  const SaveDataValidator validator = Validator();
  StoreBoughtFurnituresSO fresh;
  auto check = [&](StoreBoughtFurnituresSO& r, engine::JsonReadReport& report) { validator.Check(r, report); };
  // Kept apart from the read result so that the log line appears just for a missing file; a file
  // that was found but rejected gets the defaults too.
  const bool found = CheckFileExits(storeBoughtFurnituresSO->fileName);
  if (found && ReadSelected(fresh, check)) {
    storeBoughtFurnituresSO->furnitureList = std::move(fresh.furnitureList);
    return;
  }
  if (!found) Log::Info(storeBoughtFurnituresSO->fileName + " File Not Exist");
  LoadFurnitureDeafult();
}

void GameLoadDataManager::LoadPendingDeliveryData() {
  if (!groceryPendingDeliveriesSO) return;
  const SaveDataValidator validator = Validator();
  PendingDeliveriesSO fresh;
  auto check = [&](PendingDeliveriesSO& r, engine::JsonReadReport& report) { validator.Check(r, report); };
  const bool found = CheckFileExits(groceryPendingDeliveriesSO->fileName);
  if (found && ReadSelected(fresh, check)) {
    groceryPendingDeliveriesSO->pendingDeliveriesList = std::move(fresh.pendingDeliveriesList);
    return;
  }
  if (!found) Log::Info(groceryPendingDeliveriesSO->fileName + " File Not Exist");
  // Unlike furniture, pending deliveries have no authored starting set, so the fallback is an
  // empty list.
  groceryPendingDeliveriesSO->pendingDeliveriesList.clear();
}

void GameLoadDataManager::LoadStoreGlobalData() {
  if (!storeGlobalDataSO) return;
  const SaveDataValidator validator = Validator();
  // The authored base name stays: a file must not choose where later saves are written.
  const std::string authoredName = storeGlobalDataSO->fileName;
  // Reads into a full copy of the live record, since this step replaces the whole record and not a
  // single list.
  StoreGlobalDataSO applied = *storeGlobalDataSO;
  auto check = [&](StoreGlobalDataSO& r, engine::JsonReadReport& report) { validator.Check(r, report); };
  if (CheckFileExits(authoredName) && ReadSelected(applied, check)) {
    applied.fileName = authoredName;
    *storeGlobalDataSO = std::move(applied);
    return;
  }
  LoadStoreGlobalDefault();
}

// Merges saved ownership into the authored licence list. If the authored list has A owned and B
// not, and the file has B owned, both end up owned. A saved type that the authored list lacks is
// dropped.
void GameLoadDataManager::LoadLicenseData() {
  if (!licenseSO) return;
  const SaveDataValidator validator = Validator();
  GlobalLicenseSO fresh;
  auto check = [&](GlobalLicenseSO& r, engine::JsonReadReport& report) { validator.Check(r, report); };
  if (!CheckFileExits(licenseSO->fileName) || !ReadSelected(fresh, check)) {
    LoadLicenseDefault();
    return;
  }
  // With no authored list to merge into, the file's list is taken as it is.
  if (!licenseSOBackUp) {
    licenseSO->licenseDataList = std::move(fresh.licenseDataList);
    return;
  }
  // Start from the authored list, so that a licence added since the save exists (and can
  // be owned once bought); take ownership from the file by licence type.
  const std::string authoredName = licenseSO->fileName;
  *licenseSO = *licenseSOBackUp;
  // The whole-record copy above also brought in the backup's file name, so the live one is put
  // back.
  licenseSO->fileName = authoredName;
  for (auto& licence : licenseSO->licenseDataList) {
    auto saved = std::find_if(fresh.licenseDataList.begin(), fresh.licenseDataList.end(),
                              [&](const LicenseData& d) { return d.licenseType == licence.licenseType; });
    // Ownership is combined with or: a file can add a licence but cannot take away one that is
    // owned from the start.
    if (saved != fresh.licenseDataList.end()) licence.isOwned = licence.isOwned || saved->isOwned;
  }
}

void GameLoadDataManager::LoadCounterCustomerData() {
  if (!counterCustomerDataSO) return;
  const SaveDataValidator validator = Validator();
  const std::string authoredName = counterCustomerDataSO->filename;
  // Same pattern as LoadStoreGlobalData: read into a copy, restore the authored name, then replace
  // the live record. The fallback is an empty queue.
  CounterCustomerDataSO applied = *counterCustomerDataSO;
  auto check = [&](CounterCustomerDataSO& r, engine::JsonReadReport& report) { validator.Check(r, report); };
  if (CheckFileExits(authoredName) && ReadSelected(applied, check)) {
    applied.filename = authoredName;
    *counterCustomerDataSO = std::move(applied);
    return;
  }
  counterCustomerDataSO->counterCustomerList.clear();
}

// Copies the whole record, file name included. Without a backup the live record stays unchanged.
void GameLoadDataManager::LoadStoreGlobalDefault() {
  if (storeGlobalDataSO && storeGlobalDataSOBackUp) *storeGlobalDataSO = *storeGlobalDataSOBackUp;
}

void GameLoadDataManager::LoadLicenseDefault() {
  if (licenseSO && licenseSOBackUp) *licenseSO = *licenseSOBackUp;
}

// Clears the list even when there is no backup, so the store then starts without furniture.
void GameLoadDataManager::LoadFurnitureDeafult() {
  if (!storeBoughtFurnituresSO) return;
  storeBoughtFurnituresSO->furnitureList.clear();
  if (storeBoughtFurnituresBackupSO)
    storeBoughtFurnituresSO->furnitureList = storeBoughtFurnituresBackupSO->furnitureList;  // a value copy
}

void GameLoadDataManager::ResetProducts() {
  for (const auto& product : productDataList) {
    if (!product) continue;
    product->priceUpdatedByUser = false;
    product->playerUsedBoostAmount = 0;
    // Price and slider both return to cost so that they agree; a cost of 4 gives 4 in each.
    // CheckProduct requires the cost to lie between minPrice and maxPrice.
    product->userSetPrice = product->costPrice;
    product->playerPriceSliderValue = product->costPrice;
  }
}

void GameLoadDataManager::DeleteSaveFiles(const std::filesystem::path& folder) {
  // Saves still queued would bring deleted files back.
  engine::SaveQueue::Shared().Flush();
  // Paths are collected first and removed afterwards, because it is unspecified whether a
  // directory iterator notices changes made during the walk.
  std::vector<std::filesystem::path> doomed;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    // A directory that happens to bear the save extension is passed over.
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    // Includes the set-aside files, such as those ReadSelected makes from corrupt saves, which a
    // plain extension test might miss.
    if (SaveFolder::HasExtension(name, fileExtension) || SaveFolder::IsSetAside(name)) doomed.push_back(it->path());
  }
  std::sort(doomed.begin(), doomed.end());
  for (const auto& file : doomed) {
    std::error_code removeError;
    // remove returns false without an error when the file is already gone; that case needs no
    // message.
    if (std::filesystem::remove(file, removeError))
      Log::Info(file.filename().string() + " File is Deleted");
    else if (removeError)
      Log::Error("cannot delete " + file.string() + ": " + removeError.message());
  }
  engine::AtomicFile::RemoveTemporaries(folder);
  // A batch cut short belongs to the game just deleted.
  engine::SaveBatchJournal::Remove(folder);
  Log::Info(folderName + " Save Data Deleted");
}

// Resets disk and memory together. The files go first and the defaults are loaded after, and the
// in-memory reset runs even when the folder does not exist.
void GameLoadDataManager::DeleteAllData() {
  if (storeBoughtFurnituresSO) storeBoughtFurnituresSO->furnitureList.clear();
  if (groceryPendingDeliveriesSO) groceryPendingDeliveriesSO->pendingDeliveriesList.clear();
  if (deliveredBoxesSO) deliveredBoxesSO->deliveredBoxesList.clear();
  engine::PlayerPrefs::DeleteAll();

  const auto folder = FolderPath();
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec))
    DeleteSaveFiles(folder);
  else
    Log::Info("No Save File Exits");  // nothing to delete, but the run's values must still go

  ResetProducts();
  // Fills the furniture list, emptied at the top, with the authored starting pieces again.
  LoadFurnitureDeafult();
  LoadStoreGlobalDefault();
  LoadLicenseDefault();
  if (counterCustomerDataSO) counterCustomerDataSO->counterCustomerList.clear();
  // The listed files are gone, so CheckFileExits must report a miss until the folder is listed
  // again.
  savedJsonFiles.clear();
}

}  // namespace game
