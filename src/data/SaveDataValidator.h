#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/CounterCustomerDataSO.h"
#include "data/DeliveredBoxesSO.h"
#include "data/FurnitureStorageInfo.h"
#include "data/GlobalLicenseSO.h"
#include "data/PendingDeliveriesSO.h"
#include "data/ProductDataSO.h"
#include "data/ProductSavedPrice.h"
#include "data/StoreBoughtFurnituresSO.h"
#include "data/StoreGlobalDataSO.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// Puts the values of a record read from a save file back within what the game can hold,
// so that a damaged or hand-edited file can never crash or corrupt a running store:
// negative or huge counts, entries that name nothing, cabinets holding more than they
// fit or goods of another storage kind, due times that do not read. Each change is noted
// in the report. Knows the catalogue when it is given one; without it only the general
// bounds apply.
class SaveDataValidator {
 public:
  // More cash than any store can earn: a larger saved balance is damage, kept at this.
  static constexpr float kMaxCash = 1e9f;
  static constexpr int32_t kMaxFurniturePieces = 500;
  static constexpr int32_t kMaxCabinetsPerPiece = 32;   // when the furniture kind is unknown
  static constexpr int32_t kMaxItemsPerCabinet = 64;    // when the furniture kind is unknown
  static constexpr int32_t kMaxBoxes = 1000;
  static constexpr int32_t kMaxItemsPerBox = 12;        // when the product is unknown
  static constexpr int32_t kMaxPendingLines = 1000;
  static constexpr int32_t kMaxBoxesPerLine = 999;
  static constexpr int32_t kMaxCounterCustomers = 50;
  static constexpr int32_t kMaxProductsPerCustomer = 100;

  SaveDataValidator() = default;
  SaveDataValidator(const std::vector<std::shared_ptr<ProductDataSO>>* products,
                    const std::vector<FurnitureStorageInfo>* furniture)
      : products_(products), furniture_(furniture) {}

  // The three fields a product's file gives back, bounded by the catalogue's product.
  void CheckPrice(const ProductDataSO& catalogue, ProductSavedPrice& saved, engine::JsonReadReport& report) const;
  void Check(StoreGlobalDataSO& record, engine::JsonReadReport& report) const;
  void Check(StoreBoughtFurnituresSO& record, engine::JsonReadReport& report) const;
  void Check(DeliveredBoxesSO& record, engine::JsonReadReport& report) const;
  void Check(PendingDeliveriesSO& record, engine::JsonReadReport& report) const;
  void Check(CounterCustomerDataSO& record, engine::JsonReadReport& report) const;
  void Check(GlobalLicenseSO& record, engine::JsonReadReport& report) const;

 private:
  const ProductDataSO* Product(Product_Type type) const;
  const FurnitureStorageInfo* Storage(FurnitureType type) const;
  void CheckPiece(FurnitureDataScript& piece, const std::string& path, engine::JsonReadReport& report) const;
  void CheckCabinet(CabinetStoredData& cabinet, StorageType storage, int32_t capacity, const std::string& path,
                    engine::JsonReadReport& report) const;
  // Returns false when the entry names nothing that could be restored.
  bool CheckBoxKind(DeliverdBox& box, const std::string& path, engine::JsonReadReport& report) const;
  bool CheckBox(DeliverdBox& box, const std::string& path, engine::JsonReadReport& report) const;
  bool CheckLine(PendingDeliveryData& line, const std::string& path, engine::JsonReadReport& report) const;
  bool CheckCustomer(CounterCustomerInfo& customer, const std::string& path, engine::JsonReadReport& report) const;

  const std::vector<std::shared_ptr<ProductDataSO>>* products_ = nullptr;
  const std::vector<FurnitureStorageInfo>* furniture_ = nullptr;
};

}  // namespace game
