/*
 * Loads the game's catalogue and new-store defaults from five JSON files in two stages. All files
 * are parsed first, and a failure there ends the load before the shared data is touched. Then each
 * section is read in turn, with failures gathered in a flag so that later entries are still read
 * and reported. The order matters: the new store builds on the licences and furniture storage read
 * before it, and the live records are copied from the finished defaults. A false result from the
 * second stage leaves the shared data already changed.
 */
#include "data/CatalogueLoader.h"

#include <algorithm>

#include "data/CatalogueRules.h"
#include "data/SharedGameData.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace game {

namespace {

using engine::Log;
using nlohmann::json;

// Reads one authored entry onto `record`; an unknown name or an out-of-range value is an
// authoring mistake, logged and counted as a failure.
template <class R>
bool ReadEntry(const json& value, R& record, const std::string& where) {
  engine::JsonReadReport report;
  engine::ReadJsonValue(value, record, report, {}, where);
  if (!report.ok()) Log::Error("catalogue " + report.error);
  for (const auto& note : report.clamped) Log::Error("catalogue " + note);
  return report.ok() && report.clamped.empty();
}

// The pointer returned points into root, so it must not outlive the parsed document. Null means
// the member is missing and the error has been logged.
const json* Member(const json& root, const char* key, const std::string& file) {
  auto it = root.find(key);
  if (it == root.end()) {
    Log::Error("catalogue " + file + ": \"" + key + "\" is missing");
    return nullptr;
  }
  return &*it;
}

// Gives null both for a missing member and for one of the wrong type, each already logged, so
// callers need a single test.
const json* ArrayMember(const json& root, const char* key, const std::string& file) {
  const json* member = Member(root, key, file);
  if (member && !member->is_array()) {
    Log::Error("catalogue " + file + ": \"" + key + "\" is not an array");
    return nullptr;
  }
  return member;
}

// The base names of the saved records' files.
struct SaveFileNames {
  std::string storeGlobalData, licenses, boughtFurnitures, deliveredBoxes, pendingDeliveries;
  template <class V>
  void Fields(V& v) {
    // The strings here are the keys looked up under "saveFiles" in new_store.json.
    v("storeGlobalData", storeGlobalData);
    v("licenses", licenses);
    v("boughtFurnitures", boughtFurnitures);
    v("deliveredBoxes", deliveredBoxes);
    v("pendingDeliveries", pendingDeliveries);
  }
};

// An authored "sprite" or "productPrefab" name, or the name the content builds by default.
engine::AssetRef RefName(const json& entry, const char* key, const std::string& fallback) {
  // A value that is not a string is treated as absent here and gives the fallback: a product type
  // named DP_1 without a sprite gets "Icon_DP_1".
  auto it = entry.find(key);
  if (it != entry.end() && it->is_string()) return {it->get<std::string>()};
  return {fallback};
}

}  // namespace

bool CatalogueLoader::ReadFile(const std::filesystem::path& file, json& out) {
  auto text = engine::AtomicFile::Read(file);
  if (!text) {
    Log::Error("catalogue file missing or unreadable: " + file.string());
    return false;
  }
  engine::JsonReadReport report;
  if (!engine::ParseJsonText(*text, {}, out, report)) {
    Log::Error("catalogue file " + file.string() + ": " + report.error);
    return false;
  }
  // The loaders look their sections up by key, so a file whose top level is an array or a plain
  // value is refused here.
  if (!out.is_object()) {
    Log::Error("catalogue file " + file.string() + ": expected an object");
    return false;
  }
  return true;
}

bool CatalogueLoader::LoadProducts(const json& root, SharedGameData& data) {
  const json* list = ArrayMember(root, "products", "products.json");
  if (!list) return false;
  bool ok = true;
  // Cleared first, so loading again replaces the list instead of adding to it.
  data.catalogue.productDataList.clear();
  for (size_t i = 0; i < list->size(); ++i) {
    auto product = std::make_shared<ProductDataSO>();
    // The &= operator still makes the call when ok is already false, where && would skip it and
    // leave later mistakes unreported. An entry that fails is still added to the list.
    ok &= ReadEntry((*list)[i], *product, "products.json: products[" + std::to_string(i) + "]");
    // The default names are built from the type, so the entry must be read before this.
    const std::string type = EnumName(product->productType);
    product->sprite = RefName((*list)[i], "sprite", "Icon_" + type);
    product->productPrefab = RefName((*list)[i], "productPrefab", "Product_" + type);
    // The player's price state starts as after a new game: selling at cost, nothing spent.
    product->userSetPrice = product->costPrice;
    product->playerPriceSliderValue = product->costPrice;
    product->priceUpdatedByUser = false;
    product->playerUsedBoostAmount = 0;
    data.catalogue.productDataList.push_back(product);
  }
  return ok;
}

bool CatalogueLoader::LoadFurniture(const json& root, SharedGameData& data) {
  const json* list = ArrayMember(root, "furniture", "furniture.json");
  if (!list) return false;
  bool ok = true;
  data.catalogue.furnitureDataList.clear();
  data.catalogue.furnitureStorageList.clear();
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string where = "furniture.json: furniture[" + std::to_string(i) + "]";
    auto piece = std::make_shared<FurnitureDataSO>();
    FurnitureStorageInfo storage;
    ok &= ReadEntry((*list)[i], *piece, where);
    // The same JSON entry is read twice, into the piece and into its storage details. Both lists
    // grow together, so an index means the same piece in each.
    ok &= ReadEntry((*list)[i], storage, where);
    const std::string type = EnumName(piece->furnitureType);
    piece->sprite = RefName((*list)[i], "sprite", "Icon_" + type);
    piece->productPrefab = RefName((*list)[i], "productPrefab", "Furniture_" + type);
    data.catalogue.furnitureDataList.push_back(piece);
    data.catalogue.furnitureStorageList.push_back(storage);
  }
  return ok;
}

bool CatalogueLoader::LoadLicenses(const json& root, SharedGameData& data) {
  const json* list = ArrayMember(root, "licenses", "licenses.json");
  if (!list) return false;
  bool ok = true;
  auto defaults = std::make_shared<GlobalLicenseSO>();
  data.catalogue.licenseOffers.clear();
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string where = "licenses.json: licenses[" + std::to_string(i) + "]";
    LicenseData licence;
    LicenseOffer offer;
    ok &= ReadEntry((*list)[i], licence, where);
    // As with furniture, one entry fills two records: the licence itself and its offer, kept at
    // the same index in their lists.
    ok &= ReadEntry((*list)[i], offer, where);
    licence.isOwned = false;  // ownership of a new store is set in new_store.json
    defaults->licenseDataList.push_back(licence);
    data.catalogue.licenseOffers.push_back(offer);
  }
  // These defaults own nothing yet; LoadNewStore copies them, marks the owned ones and puts the
  // copy in their place.
  data.licenseBackUp = defaults;
  return ok;
}

bool CatalogueLoader::LoadCustomers(const json& root, SharedGameData& data) {
  bool ok = true;
  auto tuning = std::make_shared<CustomersGlobalDataSO>();
  auto change = std::make_shared<CustomerChangeCashSO>();
  if (const json* t = Member(root, "customersGlobalData", "customers.json"))
    ok &= ReadEntry(*t, *tuning, "customers.json: customersGlobalData");
  else
    ok = false;
  if (const json* c = Member(root, "customerChangeCash", "customers.json"))
    ok &= ReadEntry(*c, *change, "customers.json: customerChangeCash");
  else
    ok = false;
  // Set even when a section is missing or faulty, so both pointers refer to an object, if need be
  // one with its default values.
  data.catalogue.customersGlobalData = tuning;
  data.catalogue.customerChangeCash = change;
  return ok;
}

bool CatalogueLoader::LoadNewStore(const json& root, SharedGameData& data) {
  bool ok = true;
  const json* names = Member(root, "saveFiles", "new_store.json");
  SaveFileNames files;
  // The test of names comes first because a missing section gives null, which must not be
  // dereferenced.
  ok &= names && ReadEntry(*names, files, "new_store.json: saveFiles");

  auto store = std::make_shared<StoreGlobalDataSO>();
  if (const json* s = Member(root, "storeGlobalData", "new_store.json"))
    ok &= ReadEntry(*s, *store, "new_store.json: storeGlobalData");
  else
    ok = false;
  store->fileName = files.storeGlobalData;
  data.storeGlobalDataBackUp = store;

  auto licences = std::make_shared<GlobalLicenseSO>(*data.licenseBackUp);
  licences->fileName = files.licenses;
  if (const json* owned = ArrayMember(root, "ownedLicenses", "new_store.json")) {
    for (size_t i = 0; i < owned->size(); ++i) {
      LicenseType type = LicenseType::Free;
      engine::JsonReadReport report;
      engine::ReadJsonValue((*owned)[i], type, report, {}, "new_store.json: ownedLicenses[" + std::to_string(i) + "]");
      ok &= report.ok() && report.clamped.empty();
      // Ownership is matched by licence type, so the order of ownedLicenses need not follow that
      // of licenses.json.
      for (auto& l : licences->licenseDataList)
        if (l.licenseType == type) l.isOwned = true;
    }
  } else {
    ok = false;
  }
  data.licenseBackUp = licences;

  auto furniture = std::make_shared<StoreBoughtFurnituresSO>();
  furniture->fileName = files.boughtFurnitures;
  if (const json* pieces = ArrayMember(root, "furniture", "new_store.json")) {
    for (size_t i = 0; i < pieces->size(); ++i) {
      FurnitureDataScript piece;
      ok &= ReadEntry((*pieces)[i], piece, "new_store.json: furniture[" + std::to_string(i) + "]");
      // A new piece: no identity yet (the store gives one), empty cabinets of its kind.
      piece.UniqueID.clear();
      // Relies on LoadFurniture having filled the storage list. A kind not found there keeps the
      // storage type and cabinets it was read with.
      if (const FurnitureStorageInfo* info = data.catalogue.FindStorage(piece.furnitureType)) {
        piece.storageType = info->storageType;
        // The count is held at 0 or more before the cast, since -1 turned into size_t would ask
        // for a huge list. A count of 4 gives four empty cabinets.
        piece.cabinetList.assign(static_cast<size_t>(std::max(info->cabinetCount, 0)), CabinetStoredData{});
      }
      furniture->furnitureList.push_back(piece);
    }
  } else {
    ok = false;
  }
  data.boughtFurnituresBackUp = furniture;

  // Load creates these two records before this call; only their file names are set here.
  data.deliveredBoxes->fileName = files.deliveredBoxes;
  data.pendingDeliveries->fileName = files.pendingDeliveries;
  return ok;
}

// Makes new objects for the store, licence and furniture records, so that changes to those during
// play do not reach the defaults. The two delivery records have no default copy: their lists are
// emptied in place, which keeps the file names LoadNewStore gave them.
void CatalogueLoader::MakeLiveCopies(SharedGameData& data) {
  data.storeGlobalData = std::make_shared<StoreGlobalDataSO>(*data.storeGlobalDataBackUp);
  data.license = std::make_shared<GlobalLicenseSO>(*data.licenseBackUp);
  data.boughtFurnitures = std::make_shared<StoreBoughtFurnituresSO>(*data.boughtFurnituresBackUp);
  data.deliveredBoxes->deliveredBoxesList.clear();
  data.pendingDeliveries->pendingDeliveriesList.clear();
  data.counterCustomerData = std::make_shared<CounterCustomerDataSO>();
}

bool CatalogueLoader::Load(const std::filesystem::path& assetsFolder, SharedGameData& data) {
  const auto folder = assetsFolder / kFolder;
  json products, furniture, licenses, customers, newStore;
  // All five files are tried even after one fails, so a single run reports each bad file.
  bool ok = ReadFile(folder / "products.json", products);
  ok &= ReadFile(folder / "furniture.json", furniture);
  ok &= ReadFile(folder / "licenses.json", licenses);
  ok &= ReadFile(folder / "customers.json", customers);
  ok &= ReadFile(folder / "new_store.json", newStore);
  // Nothing has been written to data up to here, so a missing or broken file leaves it as it was.
  if (!ok) return false;

  // Must come before LoadNewStore, which writes file names through these pointers.
  data.deliveredBoxes = std::make_shared<DeliveredBoxesSO>();
  data.pendingDeliveries = std::make_shared<PendingDeliveriesSO>();
  ok &= LoadProducts(products, data);
  ok &= LoadFurniture(furniture, data);
  ok &= LoadLicenses(licenses, data);
  ok &= LoadCustomers(customers, data);
  ok &= LoadNewStore(newStore, data);
  // Has to follow LoadNewStore, which replaces the licence defaults and creates the store and
  // furniture defaults copied here.
  MakeLiveCopies(data);
  // The rules are checked even when an entry has already failed, so their errors are reported in
  // the same run; ok stays false either way.
  ok &= CatalogueRules::Check(data);
  return ok;
}

}  // namespace game
