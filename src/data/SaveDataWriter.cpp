#include "data/SaveDataWriter.h"

#include <system_error>

#include "data/SaveFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveQueue.h"

namespace game {

using engine::JsonLayout;
using engine::WriteJsonRecord;

std::string SaveDataWriter::GetFilePath(const std::string& fileName) {
  const auto folder = SaveFolder::Path(folderName);
  folderPath = folder.string();
  return (folder / SaveFolder::FileName(fileName, fileExtension)).string();
}

bool SaveDataWriter::Write(const std::string& baseName, std::string contents, bool overrite) {
  filePath = GetFilePath(baseName);
  std::error_code ec;
  std::filesystem::create_directories(folderPath, ec);
  if (ec) {
    engine::Log::Error("cannot create the save folder " + folderPath + ": " + ec.message());
    return false;
  }
  if (!overrite && std::filesystem::exists(filePath, ec)) return false;
  engine::SaveQueue::Shared().Enqueue(filePath, std::move(contents));
  return true;
}

bool SaveDataWriter::SaveStoreGlobalData(const StoreGlobalDataSO& record) {
  return Write(record.fileName, WriteJsonRecord(record, JsonLayout::Compact), true);
}

bool SaveDataWriter::SaveProductData(const ProductDataSO& product, bool overrite) {
  return Write(product.productName, WriteJsonRecord(product, JsonLayout::Indented), overrite);
}

bool SaveDataWriter::SaveFurnitureData(const StoreBoughtFurnituresSO& record, bool overrite) {
  return Write(record.fileName, WriteJsonRecord(record, JsonLayout::Compact), overrite);
}

bool SaveDataWriter::SaveDeliveredBoxesData(const DeliveredBoxesSO& record, bool overrite) {
  return Write(record.fileName, WriteJsonRecord(record, JsonLayout::Compact), overrite);
}

bool SaveDataWriter::SavePDSOData(const PendingDeliveriesSO& record) {
  return Write(record.fileName, WriteJsonRecord(record, JsonLayout::Compact), true);
}

bool SaveDataWriter::SaveCounterCustomerData(const CounterCustomerDataSO& record, bool overrite) {
  return Write(record.filename, WriteJsonRecord(record, JsonLayout::Indented), overrite);
}

bool SaveDataWriter::SaveLicenseData(const GlobalLicenseSO& record, bool overrite) {
  const bool written = Write(record.fileName, WriteJsonRecord(record, JsonLayout::Compact), overrite);
  engine::Log::Info(record.fileName + (written ? " File Updated" : " File Already Exist"));
  return written;
}

}  // namespace game
