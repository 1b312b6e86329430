/*
 * Dry run of save loading: it lists the save folder once, reads the file each record expects into
 * a throwaway copy, and prints what it found. CheckSaveFolder first rules out an unreadable
 * catalogue or folder, since the expected names come from the catalogue. It then passes each
 * record through FolderCheck, which notes the names it was asked for, and finally reports the
 * leftover files. The result is 1 if a file was corrupt or unreadable, or if one of those first
 * tests failed.
 */
#include "data/SaveChecker.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "data/SaveDataValidator.h"
#include "data/SaveFileReader.h"
#include "data/ProductSavedPrice.h"
#include "data/SaveFolder.h"
#include "data/SharedGameData.h"
#include "engine/platform/SaveBatchJournal.h"
#include "engine/platform/AppPaths.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// The folder's files as the loader lists them, and what the check found.
class FolderCheck {
 public:
  // The validator is built from the addresses of the catalogue lists and out_ is a reference, so
  // data and out have to outlive this object.
  FolderCheck(fs::path folder, const SharedGameData& data, std::ostream& out)
      : folder_(std::move(folder)),
        validator_(&data.catalogue.productDataList, &data.catalogue.furnitureStorageList),
        out_(out) {
    std::error_code ec;
    // Everything the loader lists: what bears a save file's name is read, file or not.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
      names_.push_back(it->path().filename().string());
    // Directory order is unspecified; sorting makes the leftover report come out in the same order
    // on each run.
    std::sort(names_.begin(), names_.end());
  }

  // Reads the file of `baseName` onto `record` as the loader does and prints its line.
  template <class R, class Check>
  void File(const std::string& baseName, R record, Check check) {
    // The record arrives by value, so reading a file onto it leaves the caller's defaults
    // unchanged.
    const std::string name = SaveFolder::FileName(baseName, SaveFolder::kDefaultExtension);
    // Noted before the look-up, so that seen_ holds each expected name whether or not the file
    // exists.
    seen_.insert(name);
    // Compares against the listed names rather than asking the disk, so a name differing only in
    // case counts as missing even where the file system would open it.
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) {
      out_ << "missing  " << name << "\n";
      return;
    }
    SaveFileStatus status = SaveFileReader::FromFile(folder_ / name, record, check);
    Print(name, status);
  }

  // Files of the folder that no record reads.
  void Others() {
    for (const auto& name : names_) {
      if (seen_.count(name)) continue;
      if (SaveFolder::HasExtension(name, SaveFolder::kDefaultExtension))
        out_ << "ignored  " << name << " (no record of the game reads it)\n";
      else if (SaveFolder::IsSetAside(name))
        out_ << "ignored  " << name << " (set aside by an earlier load)\n";
      else if (name == engine::SaveBatchJournal::kFileName)
        out_ << "pending  " << name << " (saves cut short; the next start completes them)\n";
    }
  }

  const SaveDataValidator& validator() const { return validator_; }
  // Missing, ignored and pending files do not count as errors.
  int errorCount() const { return corrupt_ + unreadable_; }

 private:
  void Print(const std::string& name, const SaveFileStatus& status) {
    switch (status.state) {
      case SaveFileState::Missing: out_ << "missing  " << name << "\n"; break;
      case SaveFileState::Corrupt:
        ++corrupt_;
        out_ << "corrupt  " << name << ": " << status.reason << "\n";
        break;
      case SaveFileState::Unreadable:
        ++unreadable_;
        out_ << "error    " << name << ": " << status.reason << " (the game keeps it and does not save over it)\n";
        break;
      case SaveFileState::Ok:
        out_ << "ok       " << name;
        // The count covers all notes, and only the first is quoted here; those ending in ";
        // dropped" also get a warning line of their own below.
        if (!status.clamped.empty())
          out_ << " (" << status.clamped.size() << " put in range, first: " << status.clamped.front() << ")";
        out_ << "\n";
        // What the game would leave out when it rebuilds the store.
        for (const std::string& note : status.clamped)
          if (note.ends_with("; dropped")) out_ << "warning  " << name << ": " << note << "\n";
        break;
    }
  }

  fs::path folder_;
  SaveDataValidator validator_;
  std::ostream& out_;
  std::vector<std::string> names_;
  std::set<std::string> seen_;
  int corrupt_ = 0;
  int unreadable_ = 0;
};

}  // namespace

int CheckSaveFolder(const fs::path& dataDir, const fs::path& assetsDir, std::ostream& out) {
  SharedGameData data;
  if (!data.LoadFromAssets(assetsDir)) {
    out << "error    the catalogue in " << assetsDir.string() << " cannot be read\n";
    return 1;
  }
  const fs::path folder = dataDir / SaveFolder::SafeName(SaveFolder::kDefaultFolderName);
  std::error_code ec;
  if (fs::exists(dataDir, ec) && !fs::is_directory(dataDir, ec)) {
    out << "error    the data folder " << dataDir.string() << " is a file: progress cannot be saved\n";
    return 1;
  }
  // A path that does not exist passes this test and ends in the next one, which reports a new
  // store and returns 0.
  if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
    out << "error    the save folder " << folder.string() << " is a file: progress cannot be saved\n";
    return 1;
  }
  if (!fs::is_directory(folder, ec)) {
    out << "missing  " << folder.string() << " (no save folder: the game starts a new store)\n";
    return 0;
  }
  // Opens the listing once just to see whether it works. FolderCheck ignores a listing error, so
  // without this an unreadable folder would look empty and give a row of missing files with result
  // 0.
  if (fs::directory_iterator list(folder, ec); ec) {
    out << "error    the save folder " << folder.string() << " cannot be read (" << ec.message() << ")\n";
    return 1;
  }
  FolderCheck check(folder, data, out);
  const SaveDataValidator& v = check.validator();
  auto checked = [&v](auto& record, engine::JsonReadReport& report) { v.Check(record, report); };

  check.File(data.storeGlobalDataBackUp->fileName, *data.storeGlobalDataBackUp, checked);
  // Each product has its own file, read only for its price state, and the check needs that
  // product's catalogue entry to judge the values.
  for (const auto& product : data.catalogue.productDataList)
    check.File(product->productName, ProductSavedPrice{},
               [&](ProductSavedPrice& r, engine::JsonReadReport& report) { v.CheckPrice(*product, r, report); });
  check.File(data.deliveredBoxes->fileName, DeliveredBoxesSO{}, checked);
  check.File(data.boughtFurnituresBackUp->fileName, StoreBoughtFurnituresSO{}, checked);
  check.File(data.pendingDeliveries->fileName, PendingDeliveriesSO{}, checked);
  check.File(data.licenseBackUp->fileName, GlobalLicenseSO{}, checked);
  check.File(data.counterCustomerData->filename, CounterCustomerDataSO{}, checked);
  // Has to come after all the File calls: a save file not yet in seen_ would be printed as
  // ignored.
  check.Others();
  return check.errorCount() > 0 ? 1 : 0;
}

int CheckSaveFolder(const fs::path& dataDir, std::ostream& out) {
  return CheckSaveFolder(dataDir, engine::AppPaths::AssetsFolder(), out);
}

}  // namespace game
