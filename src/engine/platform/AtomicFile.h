#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that a crash or a full disk can never tear: the new contents go to a
// temporary file in the same folder, are synced, and then replace the old file in one
// rename. A reader sees either the old file or the new one.
class AtomicFile {
 public:
  // Writes `contents` to `file`, creating its folder if missing. On any failure it logs one
  // error line naming the file and the reason, removes its temporary file, leaves the old
  // file as it was and returns false. Never throws.
  static bool Write(const std::filesystem::path& file, std::string_view contents);

  // The whole file, or nullopt when it is missing or cannot be read (a read error other
  // than a missing file is logged). Never throws.
  static std::optional<std::string> Read(const std::filesystem::path& file);

  // Whether a file name is one of the temporary files a write makes (".<name>.tmp.<pid>.<n>").
  static bool IsTemporaryName(const std::string& fileName);
  // Removes the temporary files a cut-short write left in `folder` (call it when no write
  // of this process is under way); returns how many went.
  static int RemoveTemporaries(const std::filesystem::path& folder);
};

}  // namespace engine
