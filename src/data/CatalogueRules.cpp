/*
 * Validates the authored game data, logs the broken rules and returns one overall pass or fail.
 * Check runs six groups of tests in turn over one read-only SharedGameData; products, furniture
 * and licences are counted per enum value and then examined entry by entry. The groups share no
 * state and a failure in one does not stop the others, so a single run can report several
 * mistakes. Records reached through pointers must be set before Check is called, because the tests
 * dereference them directly.
 */
#include "data/CatalogueRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "data/SaveFolder.h"
#include "data/SharedGameData.h"
#include "engine/platform/Log.h"

namespace game {

namespace {

// Returns false so that a caller can log and record the failure in one statement, ok = Fail(...).
bool Fail(const std::string& what) {
  engine::Log::Error("catalogue: " + what);
  return false;
}

// An unknown pattern gives 0 places, which makes the allowed range in CheckProduct 1 to 0, so no
// item count passes.
int Places(PositionPattern pattern) {
  switch (pattern) {
    case PositionPattern::Pattern_M8: return 8;
    case PositionPattern::Pattern_M12: return 12;
    default: return 0;
  }
}

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold for non-ASCII bytes.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool CatalogueRules::Check(const SharedGameData& data) {
  bool ok = CheckProducts(data);
  // &= evaluates its right side even when ok is already false; && would skip the remaining groups
  // after the first failure.
  ok &= CheckFurniture(data);
  ok &= CheckLicenses(data);
  ok &= CheckCustomers(data);
  ok &= CheckFileNames(data);
  ok &= CheckNewStore(data);
  return ok;
}

bool CatalogueRules::CheckProducts(const SharedGameData& data) {
  bool ok = true;
  // Starts at 1 because None must not be required; an entry that carries None is reported by
  // CheckProduct instead.
  for (int t = 1; t < EnumCount(Product_Type{}); ++t) {
    const auto type = static_cast<Product_Type>(t);
    const auto n = std::count_if(data.catalogue.productDataList.begin(), data.catalogue.productDataList.end(),
                                 [&](const auto& p) { return p->productType == type; });
    // Catches both a missing kind (0 times) and a duplicate (2 or more). FindProduct returns the
    // first match, so a second entry would not be reached by type.
    if (n != 1) ok = Fail(std::string("product ") + EnumName(type) + " appears " + std::to_string(n) + " times");
  }
  for (const auto& p : data.catalogue.productDataList) ok &= CheckProduct(data, *p);
  return ok;
}

bool CatalogueRules::CheckProduct(const SharedGameData& data, const ProductDataSO& p) {
  const std::string name = std::string("product ") + EnumName(p.productType) + " (" + p.productName + ")";
  bool ok = true;
  if (p.productType == Product_Type::None) ok = Fail(name + ": has no product type");
  if (p.productName.empty()) ok = Fail(name + ": has no name");
  if (p.storageType == StorageType::None) ok = Fail(name + ": has no storage kind");
  if (p.deliveryBoxType == DeliveryBoxType::None) ok = Fail(name + ": has no box kind");
  // With Pattern_M8 a count of 1 to 8 passes and 9 fails; Pattern_M12 accepts up to 12.
  if (p.totalProductsInBox < 1 || p.totalProductsInBox > Places(p.positionPattern))
    ok = Fail(name + ": " + std::to_string(p.totalProductsInBox) + " items do not fit its box pattern");
  // Written as a negated comparison so that NaN fails too; costPrice <= 0 would be false for NaN
  // and let it through.
  if (!(p.costPrice > 0)) ok = Fail(name + ": cost must be above 0");
  // A new game sells at cost, so the price slider must reach the cost.
  if (!(p.minPrice >= 0 && p.minPrice <= p.costPrice && p.costPrice <= p.maxPrice))
    ok = Fail(name + ": needs 0 <= minPrice <= costPrice <= maxPrice");
  // The market price may lie on either side of the cost: min 1, cost 2, market 3, max 5 passes,
  // while market 6 fails.
  if (!(p.minPrice <= p.marketPrice && p.marketPrice <= p.maxPrice))
    ok = Fail(name + ": needs minPrice <= marketPrice <= maxPrice");
  if (!(p.deliveryTime >= 0) || p.requiredDeliveryBoostAmount < 0 || p.maxPriceBoostAmount < 0)
    ok = Fail(name + ": delivery time, skip cost and price energy budget must not be negative");
  // Looks in the catalogue's licenseOffers, not in the licence record that CheckLicenses counts.
  if (!data.catalogue.FindLicenseOffer(p.licenseType))
    ok = Fail(name + ": licence " + EnumName(p.licenseType) + " is not in the licence list");
  const bool stored = std::any_of(data.catalogue.furnitureStorageList.begin(), data.catalogue.furnitureStorageList.end(),
                                  [&](const auto& s) { return s.storageType == p.storageType; });
  if (!stored) ok = Fail(name + ": no furniture holds storage kind " + EnumName(p.storageType));
  return ok;
}

bool CatalogueRules::CheckFurniture(const SharedGameData& data) {
  bool ok = true;
  const auto& c = data.catalogue;
  // The loop further down pairs the two lists by index and stops at the shorter one, so the
  // surplus entries would otherwise go unmentioned.
  if (c.furnitureDataList.size() != c.furnitureStorageList.size()) ok = Fail("furniture lists differ in length");
  for (int t = 1; t < EnumCount(FurnitureType{}); ++t) {
    const auto type = static_cast<FurnitureType>(t);
    const auto n = std::count_if(c.furnitureDataList.begin(), c.furnitureDataList.end(),
                                 [&](const auto& f) { return f->furnitureType == type; });
    if (n != 1) ok = Fail(std::string("furniture ") + EnumName(type) + " appears " + std::to_string(n) + " times");
  }
  for (size_t i = 0; i < c.furnitureDataList.size() && i < c.furnitureStorageList.size(); ++i) {
    const auto& f = *c.furnitureDataList[i];
    const auto& s = c.furnitureStorageList[i];
    const std::string name = std::string("furniture ") + EnumName(f.furnitureType) + " (" + f.productName + ")";
    if (f.productName.empty()) ok = Fail(name + ": has no name");
    if (f.deliveryBoxType == DeliveryBoxType::None) ok = Fail(name + ": has no box kind");
    if (s.storageType == StorageType::None) ok = Fail(name + ": has no storage kind");
    // Both ends are inclusive: 32 cabinets of 64 items pass, 33 cabinets or a capacity of 0 fail.
    if (s.cabinetCount < 1 || s.cabinetCount > 32 || s.cabinetCapacity < 1 || s.cabinetCapacity > 64)
      ok = Fail(name + ": needs 1-32 cabinets of 1-64 items");
    if (!(f.costPrice > 0) || !(f.deliveryTime >= 0) || f.requiredBoostAmount < 0)
      ok = Fail(name + ": needs a cost above 0 and no negative delivery time or skip cost");
  }
  return ok;
}

bool CatalogueRules::CheckLicenses(const SharedGameData& data) {
  bool ok = true;
  const auto& list = data.licenseBackUp->licenseDataList;
  // Starts at 0, unlike the product and furniture loops, so the licence type with value 0 must be
  // present as well.
  for (int t = 0; t < EnumCount(LicenseType{}); ++t) {
    const auto type = static_cast<LicenseType>(t);
    const auto n = std::count_if(list.begin(), list.end(), [&](const auto& l) { return l.licenseType == type; });
    if (n != 1) ok = Fail(std::string("licence ") + EnumName(type) + " appears " + std::to_string(n) + " times");
  }
  for (const auto& l : list)
    if (l.licenseName.empty()) ok = Fail(std::string("licence ") + EnumName(l.licenseType) + " has no name");
  // A price of 0 is allowed, and the lowest level is 1, the same minimum that CheckNewStore sets
  // for a new store.
  for (const auto& o : data.catalogue.licenseOffers)
    if (o.licensePrice < 0 || o.requiredStoreLevel < 1)
      ok = Fail(std::string("licence ") + EnumName(o.licenseType) + " needs a price >= 0 and a level >= 1");
  return ok;
}

bool CatalogueRules::CheckCustomers(const SharedGameData& data) {
  bool ok = true;
  const auto& t = *data.catalogue.customersGlobalData;
  if (t.maxStoreCustomer < 1 || t.maxProductsToBuy < 1 || t.maxProductFromCabinet < 1 || !(t.nextCustomerWaitTime >= 0))
    ok = Fail("customer tuning needs at least 1 customer, 1 product and 1 per cabinet, and no negative wait");
  const auto& change = data.catalogue.customerChangeCash->remainingCashList;
  // The emptiness test matters on its own: any_of is false for an empty list, which would leave no
  // amount to draw.
  if (change.empty() || std::any_of(change.begin(), change.end(), [](int32_t c) { return c <= 0; }))
    ok = Fail("change amounts must be a non-empty list of cents above 0");
  return ok;
}

bool CatalogueRules::CheckFileNames(const SharedGameData& data) {
  // Compared without case: some devices' file systems do not tell "A.json" from "a.json".
  std::set<std::string> taken;
  bool ok = true;
  // Adds one name to taken and reports a clash when insert finds it already there. The comparison
  // uses SafeName's result, so two names that differ as authored still clash if they become the
  // same file name. Failures collect in the captured ok, which is why the calls below ignore the
  // return value.
  auto take = [&](const std::string& base, const std::string& owner) {
    if (base.empty()) return ok = Fail(owner + " has no save file name");
    if (!taken.insert(Lower(SaveFolder::SafeName(base))).second)
      ok = Fail(owner + " would share the save file \"" + SaveFolder::SafeName(base) + "\"");
    return ok;
  };
  take(data.storeGlobalDataBackUp->fileName, "the store-wide record");
  take(data.licenseBackUp->fileName, "the licence record");
  take(data.boughtFurnituresBackUp->fileName, "the furniture record");
  take(data.deliveredBoxes->fileName, "the delivered-boxes record");
  take(data.pendingDeliveries->fileName, "the pending-deliveries record");
  take(data.counterCustomerData->filename, "the counter-customer record");
  // Products come after the fixed records, so a product that takes a record's name is the one
  // named in the error.
  for (const auto& p : data.catalogue.productDataList)
    take(p->productName, std::string("product ") + EnumName(p->productType));
  return ok;
}

// Checks the backup records because the loader copies them into the live ones when there is no
// usable save.
bool CatalogueRules::CheckNewStore(const SharedGameData& data) {
  bool ok = true;
  const auto& s = *data.storeGlobalDataBackUp;
  if (!(s.playerCash >= 0) || s.playerEnergy < 0 || s.storeLevel < 1)
    ok = Fail("new store needs cash and energy >= 0 and a level >= 1");
  for (const auto& piece : data.boughtFurnituresBackUp->furnitureList) {
    if (!data.catalogue.FindFurniture(piece.furnitureType))
      ok = Fail(std::string("new store furniture ") + EnumName(piece.furnitureType) + " is not in the catalogue");
    const auto& p = piece.postion;
    // Rejects NaN and both infinities, which ordinary range comparisons could miss.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      ok = Fail("new store furniture position is not finite");
  }
  return ok;
}

}  // namespace game
