#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Files of one folder that must change together: a crash in the middle of replacing them
// must leave all of them new or all of them old, as one change to the game's state often
// touches two records (a product leaves a shelf and goes into a customer's basket). Before
// the files are replaced one by one, the journal (a file of its own in the folder, written
// atomically) records all of them; once they are replaced it goes. At the next start,
// Finish puts in place the files a journal still records, so a batch cut short by a crash
// is completed.
//
//   SaveBatchJournal::Write(folder, {{"A.json", a}, {"B.json", b}});
//   AtomicFile::Write(folder / "A.json", a);  AtomicFile::Write(folder / "B.json", b);
//   SaveBatchJournal::Remove(folder);
//   ...
//   SaveBatchJournal::Finish(folder);  // at start, before the files are read
class SaveBatchJournal {
 public:
  using Files = std::vector<std::pair<std::string, std::string>>;  // file name in the folder, contents

  static constexpr const char* kFileName = ".save-batch.journal";

  // Records the batch, synced; false (logged) when it could not be written.
  static bool Write(const std::filesystem::path& folder, const Files& files);
  static void Remove(const std::filesystem::path& folder);
  // Completes the batch a journal left in `folder` records and removes the journal; the
  // number of files written. A journal that cannot be read, or names a file outside the
  // folder, is logged and removed, and nothing is written.
  static int Finish(const std::filesystem::path& folder);
};

}  // namespace engine
