/*
 * Repairs records already read from a save, in place, so that the record itself and the notes in
 * the report are the whole result. Each Check overload takes one kind of record; those with lists
 * mostly cut the list to its limit first and then filter it, with an entry check that either mends
 * the entry and keeps it or returns false to drop it. Entry checks look up products and furniture
 * in two catalogues that the validator only points to. Where a catalogue is null, fixed limits
 * stand in for its figures and the checks that need it are skipped.
 */
#include "data/SaveDataValidator.h"

#include <algorithm>
#include <cmath>

#include "data/DeliveryDueTime.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/WallClock.h"

namespace game {

namespace {

using engine::JsonReadReport;

// Requires lo <= hi, because std::clamp is undefined otherwise; callers that take hi from the
// catalogue must keep to this. A value already in range leaves no note. For example, -3 with
// bounds 0 to 64 becomes 0 and the note shows both numbers, which is why the old value is copied
// first.
void Bound(int32_t& value, int32_t lo, int32_t hi, const std::string& path, JsonReadReport& report) {
  const int32_t old = value;
  value = std::clamp(value, lo, hi);
  if (value != old)
    report.Clamp(path + ": " + std::to_string(old) + " put in range as " + std::to_string(value));
}

// With INT32_MAX as the upper bound only the lower one can take effect, so large counters pass
// unchanged.
void AtLeast(int32_t& value, int32_t lo, const std::string& path, JsonReadReport& report) {
  Bound(value, lo, INT32_MAX, path, report);
}

// The note is written before the value is overwritten, since it quotes the old one.
void NotNegative(float& value, const std::string& path, JsonReadReport& report) {
  if (value < 0) {
    report.Clamp(path + ": " + std::to_string(value) + " put in range as 0");
    value = 0;
  }
}

// Keeps the first max entries and drops the tail, so the indexes of the remaining entries still
// match the file. max must not be negative: the cast to size_t would turn it into a huge limit.
// The note comes before the resize because it reads the old size.
template <class T>
void CutList(std::vector<T>& list, int32_t max, const std::string& path, JsonReadReport& report) {
  if (list.size() > static_cast<size_t>(max)) {
    report.Clamp(path + ": " + std::to_string(list.size()) + " entries cut to " + std::to_string(max));
    list.resize(static_cast<size_t>(max));
  }
}

// Keeps the entries for which keep(entry, path) is true.
template <class T, class Keep>
void Filter(std::vector<T>& list, const std::string& path, Keep keep) {
  // keep may change an entry before it is moved into the new list, which is how the entry checks
  // repair and select in one pass. The index in the path is the position before filtering: if
  // entry 0 is dropped, the next one is still reported as [1], as it stands in the file.
  std::vector<T> kept;
  kept.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i)
    if (keep(list[i], path + "[" + std::to_string(i) + "]")) kept.push_back(std::move(list[i]));
  list = std::move(kept);
}

}  // namespace

// Linear search that skips null entries and returns the first match. The pointer is borrowed from
// the catalogue and must not outlive it. Null means either that there is no catalogue or that the
// product is not in it; a caller that has to tell these apart tests products_ as well, as
// CheckBoxKind does.
const ProductDataSO* SaveDataValidator::Product(Product_Type type) const {
  if (!products_) return nullptr;
  for (const auto& p : *products_)
    if (p && p->productType == type) return p.get();
  return nullptr;
}

// Returns a pointer into the catalogue's vector, valid only while that vector is not changed. As
// with Product, null has two meanings, so callers that drop unknown furniture test furniture_
// first.
const FurnitureStorageInfo* SaveDataValidator::Storage(FurnitureType type) const {
  if (!furniture_) return nullptr;
  for (const auto& s : *furniture_)
    if (s.furnitureType == type) return &s;
  return nullptr;
}

void SaveDataValidator::CheckPrice(const ProductDataSO& catalogue, ProductSavedPrice& saved,
                                   JsonReadReport& report) const {
  const float old = saved.userSetPrice;
  // The price is raised to 0 first, because the catalogue's range is applied only when maxPrice is
  // above 0 and not below minPrice, the order std::clamp needs. With a range of 2 to 10, a saved
  // 15 becomes 10 and a saved -1 becomes 0 and then 2. Without a usable range only the floor of 0
  // holds.
  float price = std::max(old, 0.0f);
  if (catalogue.maxPrice > 0 && catalogue.maxPrice >= catalogue.minPrice)
    price = std::clamp(price, catalogue.minPrice, catalogue.maxPrice);
  if (price != old) {
    report.Clamp("userSetPrice: " + std::to_string(old) + " put in range as " + std::to_string(price));
    saved.userSetPrice = price;
  }
  // The inner max keeps the upper bound from falling below the lower one, which Bound requires; a
  // catalogue limit of -1 therefore allows no boost at all.
  Bound(saved.playerUsedBoostAmount, 0, std::max(catalogue.maxPriceBoostAmount, 0), "playerUsedBoostAmount",
        report);
}

void SaveDataValidator::Check(StoreGlobalDataSO& r, JsonReadReport& report) const {
  NotNegative(r.playerCash, "playerCash", report);
  // A negative balance has already become 0 here, so only the upper limit is left to test: 2e9 is
  // brought down to 1e9.
  if (r.playerCash > kMaxCash) {
    report.Clamp("playerCash: " + std::to_string(r.playerCash) + " put in range as " + std::to_string(kMaxCash));
    r.playerCash = kMaxCash;
  }
  AtLeast(r.playerEnergy, 0, "playerEnergy", report);
  AtLeast(r.storeDayCount, 0, "storeDayCount", report);
  // Levels start at 1, unlike the counters around it, so a saved 0 becomes 1.
  AtLeast(r.storeLevel, 1, "storeLevel", report);
  AtLeast(r.totalExperience, 0, "totalExperience", report);
  AtLeast(r.expansionLevel, 0, "expansionLevel", report);
  AtLeast(r.totalDaysCount, 0, "totalDaysCount", report);
  AtLeast(r.totalServedCustomers, 0, "totalServedCustomers", report);
  AtLeast(r.totalTrashedBoxes, 0, "totalTrashedBoxes", report);
  NotNegative(r.totalEarnedCash, "totalEarnedCash", report);
  NotNegative(r.totalSpentCash, "totalSpentCash", report);
  NotNegative(r.totalcashLosses, "totalcashLosses", report);
}

void SaveDataValidator::Check(StoreBoughtFurnituresSO& r, JsonReadReport& report) const {
  // Cutting before filtering bounds the work, but the limit then counts bad entries too: of 502
  // pieces the last two go, and if one of the first 500 is of no known kind, 499 remain.
  CutList(r.furnitureList, kMaxFurniturePieces, "furnitureList", report);
  Filter(r.furnitureList, "furnitureList", [&](FurnitureDataScript& piece, const std::string& path) {
    // The store cannot build a piece of no known kind: dropped rather than guessed.
    if (piece.furnitureType == FurnitureType::None || (furniture_ && !Storage(piece.furnitureType))) {
      report.Clamp(path + ": furniture of no known kind; dropped");
      return false;
    }
    CheckPiece(piece, path, report);
    return true;
  });
}

void SaveDataValidator::CheckPiece(FurnitureDataScript& piece, const std::string& path,
                                   JsonReadReport& report) const {
  // Null here means there is no furniture catalogue, since the caller has already dropped pieces
  // that an existing catalogue does not list. The piece then keeps its storage type and gets the
  // general limits.
  const FurnitureStorageInfo* info = Storage(piece.furnitureType);
  if (info && piece.storageType != info->storageType) {
    report.Clamp(path + ".storageType: " + EnumName(piece.storageType) + " set to the furniture's " +
                 EnumName(info->storageType));
    piece.storageType = info->storageType;
  }
  // For a kind with 4 cabinets, a list of 6 is cut to 4 and a list of 2 is filled up to 4 with
  // default entries. Without a catalogue the list is only cut, at 32, as the right length is not
  // known.
  const int32_t cabinets = info ? info->cabinetCount : kMaxCabinetsPerPiece;
  CutList(piece.cabinetList, cabinets, path + ".cabinetList", report);
  if (info && piece.cabinetList.size() < static_cast<size_t>(cabinets)) {
    // Every cabinet of the piece needs its entry, or saving that cabinet would miss it.
    report.Clamp(path + ".cabinetList: " + std::to_string(piece.cabinetList.size()) + " entries filled up to " +
                 std::to_string(cabinets));
    piece.cabinetList.resize(static_cast<size_t>(cabinets));
  }
  // Runs after the list has its final length, so added entries are checked as well.
  // StorageType::None tells CheckCabinet that the storage kind is unknown and turns off its test
  // of the goods' kind.
  const int32_t capacity = info ? info->cabinetCapacity : kMaxItemsPerCabinet;
  for (size_t c = 0; c < piece.cabinetList.size(); ++c)
    CheckCabinet(piece.cabinetList[c], info ? info->storageType : StorageType::None, capacity,
                 path + ".cabinetList[" + std::to_string(c) + "]", report);
}

// Empties a cabinet by setting its count to 0; the product type stays as saved. The reset of
// positionPattern is not noted in the report.
void SaveDataValidator::CheckCabinet(CabinetStoredData& cabinet, StorageType storage, int32_t capacity,
                                     const std::string& path, JsonReadReport& report) const {
  cabinet.positionPattern = PositionPattern::None;  // always written as None, never read
  // Comes first so that the tests below see a count from 0 to capacity. With a capacity of 12, a
  // count of 500 becomes 12, and then 0 if the goods are of the wrong kind, which leaves two
  // notes.
  Bound(cabinet.productCount, 0, capacity, path + ".productCount", report);
  const ProductDataSO* product = Product(cabinet.productType);
  // Needs both sides to be known: a product that is not found or a storage kind of None gives
  // false, and the goods stay.
  const bool wrongKind = product && storage != StorageType::None && product->storageType != storage;
  if (wrongKind && cabinet.productCount > 0) {
    report.Clamp(path + ": " + EnumName(cabinet.productType) + " cannot stand in a " + EnumName(storage) +
                 " cabinet; emptied");
    cabinet.productCount = 0;
  }
  if (cabinet.productType == Product_Type::None && cabinet.productCount > 0) {
    report.Clamp(path + ": " + std::to_string(cabinet.productCount) + " items of no product; emptied");
    cabinet.productCount = 0;
  }
}

void SaveDataValidator::Check(DeliveredBoxesSO& r, JsonReadReport& report) const {
  CutList(r.deliveredBoxesList, kMaxBoxes, "deliveredBoxesList", report);
  Filter(r.deliveredBoxesList, "deliveredBoxesList",
         [&](DeliverdBox& box, const std::string& path) { return CheckBox(box, path, report); });
}

bool SaveDataValidator::CheckBox(DeliverdBox& box, const std::string& path, JsonReadReport& report) const {
  // The kind is settled first, since this call also drops contents that a catalogue does not list.
  // It lets boxes with no content type through, and those are dropped further down with their own
  // reason.
  if (!CheckBoxKind(box, path, report)) return false;
  if (box.isFurnitureBox) {
    if (box.furnitureType == FurnitureType::None) {
      report.Clamp(path + ": furniture box holding no furniture; dropped");
      return false;
    }
    // The note is written only if something differs, while the assignments below run either way
    // and change nothing in a box that was already right.
    if (box.productType != Product_Type::None || box.storageType != StorageType::None || box.productCount != 1)
      report.Clamp(path + ": furniture box set to hold its one piece and no product");
    box.productType = Product_Type::None;
    box.storageType = StorageType::None;
    box.productCount = 1;
    return true;
  }
  if (box.productType == Product_Type::None) {
    report.Clamp(path + ": product box holding no product; dropped");
    return false;
  }
  if (box.furnitureType != FurnitureType::None) {
    report.Clamp(path + ".furnitureType: a product box holds no furniture; set to None");
    box.furnitureType = FurnitureType::None;
  }
  const ProductDataSO* product = Product(box.productType);
  // A catalogue figure of 8 turns a saved 20 into 8; without the product the limit is 12. A count
  // of 0 is in range, so an empty product box is kept.
  const int32_t capacity = product ? std::max(product->totalProductsInBox, 0) : kMaxItemsPerBox;
  Bound(box.productCount, 0, capacity, path + ".productCount", report);
  return true;
}

// A box without its kind takes the kind of what it holds from the catalogue; one whose
// content the catalogue does not know cannot be rebuilt and is dropped.
bool SaveDataValidator::CheckBoxKind(DeliverdBox& box, const std::string& path, JsonReadReport& report) const {
  if (box.isFurnitureBox) {
    // The test of furniture_ matters: without a catalogue Storage returns null for every kind, and
    // all furniture boxes would be dropped.
    if (furniture_ && box.furnitureType != FurnitureType::None && !Storage(box.furnitureType)) {
      report.Clamp(path + ": box of furniture of no known kind; dropped");
      return false;
    }
    // A furniture box that names no furniture is left alone here, as CheckBox drops it right
    // after.
    if (box.deliveryBoxType != DeliveryBoxType::FurnitureDeliveryBox && box.furnitureType != FurnitureType::None) {
      report.Clamp(path + ".deliveryBoxType: set to the furniture box");
      box.deliveryBoxType = DeliveryBoxType::FurnitureDeliveryBox;
    }
    return true;
  }
  if (box.productType == Product_Type::None) return true;  // dropped below, with its reason
  const ProductDataSO* product = Product(box.productType);
  if (!product) {
    // With no catalogue an unknown product proves nothing, so the box stays and gets the general
    // item limit in CheckBox.
    if (!products_) return true;
    report.Clamp(path + ": box of a product of no known kind; dropped");
    return false;
  }
  // Only a missing kind is filled in; a box that already has one keeps it.
  if (box.deliveryBoxType == DeliveryBoxType::None && product->deliveryBoxType != DeliveryBoxType::None) {
    report.Clamp(path + ".deliveryBoxType: taken from the catalogue's " + EnumName(product->deliveryBoxType));
    box.deliveryBoxType = product->deliveryBoxType;
  }
  return true;
}

void SaveDataValidator::Check(PendingDeliveriesSO& r, JsonReadReport& report) const {
  CutList(r.pendingDeliveriesList, kMaxPendingLines, "pendingDeliveriesList", report);
  Filter(r.pendingDeliveriesList, "pendingDeliveriesList",
         [&](PendingDeliveryData& line, const std::string& path) { return CheckLine(line, path, report); });
}

bool SaveDataValidator::CheckLine(PendingDeliveryData& line, const std::string& path,
                                  JsonReadReport& report) const {
  // Decides in order: a line that names nothing goes, one that names both keeps the product, and
  // only then are the count and the due time looked at.
  if (line.productType == Product_Type::None && line.furnitureType == FurnitureType::None) {
    report.Clamp(path + ": order line of nothing; dropped");
    return false;
  }
  if (line.productType != Product_Type::None && line.furnitureType != FurnitureType::None) {
    report.Clamp(path + ": order line of a product and a furniture piece; kept as the product");
    line.furnitureType = FurnitureType::None;
  }
  // Has to come before Bound, whose lower limit of 1 would turn a line of 0 boxes into a delivery
  // of one. After this test Bound can only lower the count, for example from 1500 to 999.
  if (line.deliveryBoxCount <= 0) {
    report.Clamp(path + ": order line of " + std::to_string(line.deliveryBoxCount) + " boxes; dropped");
    return false;
  }
  Bound(line.deliveryBoxCount, 1, kMaxBoxesPerLine, path + ".deliveryBoxCount", report);
  if (!DeliveryDueTime::Parse(line.deliveryDateTime)) {
    // The order was paid for: deliver it at once rather than lose it.
    report.Clamp(path + ".deliveryDateTime: \"" + line.deliveryDateTime.substr(0, 40) +
                 "\" is not a date and time; due now");
    // Written with the same class that parses it, so the field again holds a date text, and the
    // line falls due at the current time.
    line.deliveryDateTime = DeliveryDueTime::Format(engine::WallClock::Now());
  }
  return true;
}

void SaveDataValidator::Check(CounterCustomerDataSO& r, JsonReadReport& report) const {
  CutList(r.counterCustomerList, kMaxCounterCustomers, "counterCustomerList", report);
  Filter(r.counterCustomerList, "counterCustomerList",
         [&](CounterCustomerInfo& c, const std::string& path) { return CheckCustomer(c, path, report); });
}

// Drops the customer only for a missing model or a negative stand. Bad products are removed one by
// one, and a customer left with an empty product list is still kept.
bool SaveDataValidator::CheckCustomer(CounterCustomerInfo& customer, const std::string& path,
                                      JsonReadReport& report) const {
  if (customer.customerIdenty == CustomerIdenty::None) {
    report.Clamp(path + ": customer of no model; dropped");
    return false;
  }
  if (customer.standIndex < 0) {
    report.Clamp(path + ": stand " + std::to_string(customer.standIndex) + " does not exist; dropped");
    return false;
  }
  CutList(customer.productList, kMaxProductsPerCustomer, path + ".productList", report);
  // The nested path names both positions, as in counterCustomerList[2].productList[5].
  Filter(customer.productList, path + ".productList", [&](CounterCustomerProduct& p, const std::string& at) {
    if (p.productType != Product_Type::None) return true;
    report.Clamp(at + ": no product; dropped");
    return false;
  });
  return true;
}

void SaveDataValidator::Check(GlobalLicenseSO& r, JsonReadReport& report) const {
  // Only isOwned is taken from the file, by licenseType; nothing else needs bounds.
  CutList(r.licenseDataList, 1000, "licenseDataList", report);
}

}  // namespace game
