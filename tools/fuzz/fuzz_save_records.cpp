// libFuzzer target for the save-file readers: the first input byte picks the record, the
// rest is the file's text. Each text is read as the loader reads it (parse, types, range
// checks); whatever is accepted must then satisfy the record's invariants and survive a
// write and a second read unchanged, byte for byte.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/DeliveryDueTime.h"
#include "data/SaveDataValidator.h"
#include "data/SaveFileReader.h"
#include "data/SharedGameData.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"

using namespace game;
using engine::JsonLayout;

namespace {

// Both are set once in LLVMFuzzerInitialize and then shared by every input. g_validator is built
// from pointers to lists inside g_data, so g_data has to be created first and outlive it.
SharedGameData* g_data = nullptr;
SaveDataValidator* g_validator = nullptr;

// Aborts rather than returning an error, because libFuzzer counts an abort as a crash and keeps
// the input that caused it. Unlike assert, it still works when NDEBUG is defined.
void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

bool Finite(float f) { return std::isfinite(f); }
bool Finite(const engine::Vector3& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
bool Unit(const engine::Quaternion& q) {
  return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w) && std::fabs(glm::length(q) - 1.0f) <= 2e-3f;
}

// A record the reader accepted reads back from its own text with nothing to put in range,
// and its second text is the same as the first.
template <class R>
void RoundTrip(const R& record, JsonLayout layout) {
  const std::string text = engine::WriteJsonRecord(record, layout);
  R back{};
  SaveFileStatus status = SaveFileReader::FromText(text, back, [](R&, engine::JsonReadReport&) {});
  Require(status.ok(), "a written record reads back");
  Require(status.clamped.empty(), "a written record needs no range checks");
  // Compares two writes rather than the fuzz input, since JSON can differ in spacing and still
  // mean the same record. Comparing text also avoids needing an equality operator for each record
  // type.
  Require(engine::WriteJsonRecord(back, layout) == text, "the second write is byte-identical");
}

void Invariants(const StoreGlobalDataSO& r) {
  // Finite is needed beside the lower bound because positive infinity would pass playerCash >= 0.
  Require(Finite(r.playerCash) && r.playerCash >= 0 && r.playerEnergy >= 0 && r.storeLevel >= 1, "store wallet");
  Require(r.totalExperience >= 0 && r.expansionLevel >= 0 && r.storeDayCount >= 0, "store progress");
  Require(Finite(r.totalEarnedCash) && Finite(r.totalSpentCash) && Finite(r.lastStoreDayTime), "store totals");
}

void Invariants(const StoreBoughtFurnituresSO& r) {
  Require(r.furnitureList.size() <= SaveDataValidator::kMaxFurniturePieces, "furniture count");
  for (const auto& piece : r.furnitureList) {
    Require(Finite(piece.postion) && Unit(piece.rotation), "furniture transform");
    const FurnitureStorageInfo* info = g_data->catalogue.FindStorage(piece.furnitureType);
    // A furniture type without a storage entry falls back to the general limit, and its number of
    // cabinets and kind of goods are then not checked.
    const int capacity = info ? info->cabinetCapacity : SaveDataValidator::kMaxItemsPerCabinet;
    if (info) Require(piece.cabinetList.size() == static_cast<size_t>(info->cabinetCount), "one entry per cabinet");
    for (const auto& cabinet : piece.cabinetList) {
      Require(cabinet.productCount >= 0 && cabinet.productCount <= capacity, "cabinet count within capacity");
      // An empty cabinet may still name a product: a type with count 0 passes, while None with
      // count 3 fails.
      Require(cabinet.productType != Product_Type::None || cabinet.productCount == 0, "no items of no product");
      const ProductDataSO* p = g_data->catalogue.FindProduct(cabinet.productType);
      if (info && p && cabinet.productCount > 0) Require(p->storageType == info->storageType, "goods of its kind");
    }
  }
}

void Invariants(const DeliveredBoxesSO& r) {
  for (const auto& box : r.deliveredBoxesList) {
    Require(Finite(box.Position) && Unit(box.Rotation), "box transform");
    if (box.isFurnitureBox) {
      Require(box.furnitureType != FurnitureType::None && box.productType == Product_Type::None &&
                  box.productCount == 1,
              "furniture box");
    } else {
      const ProductDataSO* p = g_data->catalogue.FindProduct(box.productType);
      Require(box.productType != Product_Type::None && box.furnitureType == FurnitureType::None, "product box");
      // Zero is allowed for a product box, unlike a furniture box, which must hold exactly 1. A
      // product the catalogue does not know has no upper limit here.
      Require(box.productCount >= 0 && (!p || box.productCount <= p->totalProductsInBox), "box count");
    }
  }
}

void Invariants(const PendingDeliveriesSO& r) {
  for (const auto& line : r.pendingDeliveriesList) {
    Require(line.deliveryBoxCount >= 1 && line.deliveryBoxCount <= SaveDataValidator::kMaxBoxesPerLine, "box count");
    // The two tests must differ, so exactly one type is set. Product None with a Rack gives true
    // != false and passes; both None gives true != true and fails, as does having both set.
    Require((line.productType == Product_Type::None) != (line.furnitureType == FurnitureType::None), "one kind");
    Require(DeliveryDueTime::Parse(line.deliveryDateTime).has_value(), "due time reads");
  }
}

void Invariants(const CounterCustomerDataSO& r) {
  for (const auto& c : r.counterCustomerList) {
    Require(c.customerIdenty != CustomerIdenty::None && c.standIndex >= 0, "customer");
    for (const auto& p : c.productList) Require(p.productType != Product_Type::None, "customer product");
  }
}

// Load picks an Invariants overload by record type. A new overload must stand above Load, because
// argument-dependent lookup does not search this unnamed namespace for types declared elsewhere.
void Invariants(const GlobalLicenseSO& r) { Require(r.licenseDataList.size() <= 1000, "licence count"); }

// Reads the text into `start` as the loader does and checks what was accepted.
template <class R>
void Load(std::string_view text, R start, JsonLayout layout) {
  // `start` is a by-value copy, so reading into it does not replace the shared record it came
  // from, and a crashing input can be replayed alone.
  SaveFileStatus status = SaveFileReader::FromText(
      text, start, [](R& r, engine::JsonReadReport& report) { g_validator->Check(r, report); });
  Require(status.ok() || !status.reason.empty(), "a refused text has a reason");
  // A refused text promises nothing about what `start` now holds, so the invariants apply only
  // after acceptance.
  if (!status.ok()) return;
  Invariants(start);
  RoundTrip(start, layout);
}

// Kept apart from Load because the price limits live in the catalogue product, not in the saved
// record, so the check needs both. The first product supplies the limits, and the list must not be
// empty.
void LoadProduct(std::string_view text) {
  const ProductDataSO& catalogue = *g_data->catalogue.productDataList.front();
  ProductSavedPrice fresh;
  SaveFileStatus status = SaveFileReader::FromText(
      text, fresh, [&](ProductSavedPrice& r, engine::JsonReadReport& report) { g_validator->CheckPrice(catalogue, r, report); });
  if (!status.ok()) return;
  Require(fresh.userSetPrice >= catalogue.minPrice && fresh.userSetPrice <= catalogue.maxPrice, "price in range");
  Require(fresh.playerUsedBoostAmount >= 0 && fresh.playerUsedBoostAmount <= catalogue.maxPriceBoostAmount, "energy");
  RoundTrip(fresh, JsonLayout::Indented);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);
  g_data = new SharedGameData;
  // Stops the whole run at once, since the validator and the invariants both depend on the
  // catalogue.
  if (!g_data->LoadFromAssets(engine::AppPaths::AssetsFolder())) {
    std::fprintf(stderr, "the catalogue in %s does not load; set WS_ASSETS_DIR\n",
                 engine::AppPaths::AssetsFolder().string().c_str());
    std::abort();
  }
  g_validator = new SaveDataValidator(&g_data->catalogue.productDataList, &g_data->catalogue.furnitureStorageList);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  // Without a first byte there is no record to pick, and size - 1 would wrap around to a huge
  // length.
  if (size == 0) return 0;
  // A view into libFuzzer's buffer: not null-terminated and valid only during this call. A
  // one-byte input gives an empty text.
  const std::string_view text(reinterpret_cast<const char*>(bytes + 1), size - 1);
  // The remainder maps every byte to a case, so 9 picks case 0 and 65 picks case 2. Changing the
  // divisor or renumbering cases changes what inputs in an existing corpus test.
  switch (bytes[0] % 9) {
    case 0: Load(text, *g_data->storeGlobalDataBackUp, JsonLayout::Compact); break;  // applied onto the live record
    case 1: Load(text, StoreGlobalDataSO{}, JsonLayout::Compact); break;
    case 2: LoadProduct(text); break;
    case 3: Load(text, StoreBoughtFurnituresSO{}, JsonLayout::Compact); break;
    case 4: Load(text, DeliveredBoxesSO{}, JsonLayout::Compact); break;
    case 5: Load(text, PendingDeliveriesSO{}, JsonLayout::Compact); break;
    case 6: Load(text, *g_data->counterCustomerData, JsonLayout::Indented); break;
    case 7: Load(text, GlobalLicenseSO{}, JsonLayout::Compact); break;
    case 8: Load(text, *g_data->boughtFurnituresBackUp, JsonLayout::Compact); break;
  }
  // The log outlives each input, so it is emptied once it passes 1000 lines to keep a long run
  // from piling up memory.
  if (engine::Log::Lines().size() > 1000) engine::Log::Clear();
  return 0;
}
