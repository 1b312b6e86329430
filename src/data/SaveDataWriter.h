#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "data/CounterCustomerDataSO.h"
#include "data/DeliveredBoxesSO.h"
#include "data/GlobalLicenseSO.h"
#include "data/PendingDeliveriesSO.h"
#include "data/ProductDataSO.h"
#include "data/StoreBoughtFurnituresSO.h"
#include "data/StoreGlobalDataSO.h"

namespace engine {
class SaveQueue;
}

namespace game {

// Writes the saved records to their files in the save folder. The store component holds
// one and every part of the game that changes saved state writes through it. Each write
// serialises the whole record now, on the calling thread, and hands the text to the shared save queue,
// which replaces the file atomically in the background: a crash leaves the old file or
// the new one, never a torn one.
//
// With `overrite` false an existing file is left alone. Each write returns true when the
// record was handed to the queue; false when it was not written: a file the game could
// not read is never written over, and a write that failed is reported (SaveProblems) and
// tried again with the latest contents at the next change.
class SaveDataWriter {
 public:
  std::string folderName = "MobileStore";
  std::string fileExtension = "json";
  std::string folderPath;  // remembered by GetFilePath
  std::string filePath;    // the file of the last write

  // The full path of the file with that base name (made safe: it cannot leave the folder).
  std::string GetFilePath(const std::string& fileName);

  bool SaveStoreGlobalData(const StoreGlobalDataSO& record);
  bool SaveProductData(const ProductDataSO& product, bool overrite);
  bool SaveFurnitureData(const StoreBoughtFurnituresSO& record, bool overrite);
  bool SaveDeliveredBoxesData(const DeliveredBoxesSO& record, bool overrite);
  bool SavePDSOData(const PendingDeliveriesSO& record);
  bool SaveCounterCustomerData(const CounterCustomerDataSO& record, bool overrite);
  // The licence handler's write; logs the base name followed by " File Updated" or
  // " File Already Exist".
  bool SaveLicenseData(const GlobalLicenseSO& record, bool overrite);

  // One problem (SaveProblems) per file whose last write failed.
  static void ReportFailedWrites(const engine::SaveQueue& queue);

 private:
  bool Write(const std::string& baseName, std::string contents, bool overrite);
};

}  // namespace game
