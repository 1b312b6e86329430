/*
 * Turns each record into JSON text and passes it with its base name to Write, the one route to the
 * disk. Write works out the path, refuses protected files, makes the folder, honours the overwrite
 * flag and then queues the text. The path members are overwritten by each call, so one writer must
 * not be used from two threads at once.
 */
#include "data/SaveDataWriter.h"

#include <system_error>

#include "data/SaveFolder.h"
#include "data/SaveProblems.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveQueue.h"

namespace game {

using engine::JsonLayout;
using engine::WriteJsonRecord;

// Also sets folderPath, which Write relies on when it makes the folder, so Write must call this
// first. The returned path is built from the cleaned names and can differ from the name passed in.
std::string SaveDataWriter::GetFilePath(const std::string& fileName) {
  const auto folder = SaveFolder::Path(folderName);
  folderPath = folder.string();
  return (folder / SaveFolder::FileName(fileName, fileExtension)).string();
}

bool SaveDataWriter::Write(const std::string& baseName, std::string contents, bool overrite) {
  filePath = GetFilePath(baseName);
  // Tested before anything touches the disk, so that a file that could not be read keeps its
  // contents even when overwriting is allowed.
  if (SaveProblems::IsProtected(filePath)) {
    engine::Log::Info(baseName + " is not saved: its file could not be read and is kept as it is");
    return false;
  }
  std::error_code ec;
  // The overload with an error code reports failure without throwing, and a folder that already
  // exists is no error.
  std::filesystem::create_directories(folderPath, ec);
  if (ec) {
    engine::Log::Error("cannot create the save folder " + folderPath + ": " + ec.message());
    SaveProblems::SetFolderUnusable("the save folder " + folderPath + " cannot be made (" + ec.message() + ")");
    return false;
  }
  // Looks only at the disk, so text still waiting in the queue for this path does not count as an
  // existing file.
  if (!overrite && std::filesystem::exists(filePath, ec)) return false;
  engine::SaveQueue& queue = engine::SaveQueue::Shared();
  const bool written = queue.Enqueue(filePath, std::move(contents));
  // The queue is shared and writes in the background, so this can bring up failures of earlier
  // saves, including those of other files.
  ReportFailedWrites(queue);
  return written;
}

// One notice per file whose write failed; the queue tries it again at the next change.
void SaveDataWriter::ReportFailedWrites(const engine::SaveQueue& queue) {
  for (const auto& file : queue.failedFiles())
    SaveProblems::Report(file.filename().string() +
                         " could not be saved; the game tries again at the next change (see the log)");
}

bool SaveDataWriter::SaveStoreGlobalData(const StoreGlobalDataSO& record) {
  return Write(record.fileName, WriteJsonRecord(record, JsonLayout::Compact), true);
}

// The file is named after the product, so product names must stay distinct once cleaned: "a/b" and
// "a:b" would both be saved as a_b.json.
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
