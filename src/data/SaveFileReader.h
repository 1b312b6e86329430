#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/JsonRecord.h"

namespace game {

// Ok: read; Missing: not there; Corrupt: there but not a save of the record (set aside);
// Unreadable: there but it cannot be read (no permission, an I/O error, a folder in its
// place): never set aside, never written over.
enum class SaveFileState { Ok, Missing, Corrupt, Unreadable };

struct SaveFileStatus {
  SaveFileState state = SaveFileState::Ok;
  std::string reason;                // why a file is corrupt or unreadable
  std::vector<std::string> clamped;  // values put back in range while reading
  bool ok() const { return state == SaveFileState::Ok; }
};

// Reads save files for the loader and the save checker alike. A file never reaches a
// record unless it parses, has the right types throughout and passes the record's check;
// until then the record keeps its values.
class SaveFileReader {
 public:
  static constexpr size_t kMaxFileBytes = 4u << 20;

  static engine::JsonLimits Limits();

  // Reads `text` onto `record` (fields the text leaves out keep the record's values; pass
  // a fresh record to parse into one), then lets check(record, report) put values in range.
  template <class R, class Check>
  static SaveFileStatus FromText(std::string_view text, R& record, Check&& check) {
    engine::JsonReadReport report;
    nlohmann::json dom;
    if (!engine::ParseJsonText(text, Limits(), dom, report)) return Corrupt(report.error);
    R changed = record;
    engine::ReadJsonValue(dom, changed, report, Limits());
    if (!report.ok()) return Corrupt(report.error);
    check(changed, report);
    record = std::move(changed);
    SaveFileStatus status;
    status.clamped = std::move(report.clamped);
    return status;
  }

  template <class R, class Check>
  static SaveFileStatus FromFile(const std::filesystem::path& file, R& record, Check&& check) {
    std::string text;
    SaveFileStatus status = ReadText(file, text);
    if (!status.ok()) return status;
    return FromText(text, record, std::forward<Check>(check));
  }

  // The whole file; Missing when it is not there, Corrupt when it is too large or a
  // symbolic link (never followed), Unreadable when it cannot be read.
  static SaveFileStatus ReadText(const std::filesystem::path& file, std::string& text);

  // Renames a corrupt file to "<name>.corrupt" (or "<name>.corrupt.2" and so on: an earlier
  // copy is never replaced while fewer than SaveFolder::kMaxSetAside are kept; beyond that
  // the oldest goes) so that it is no longer loaded but can still be looked at, and logs
  // one line with the file and reason.
  static void SetAside(const std::filesystem::path& file, const std::string& reason);
  // One log line for a file whose values had to be put in range.
  static void LogClamped(const std::filesystem::path& file, const std::vector<std::string>& clamped);

 private:
  static SaveFileStatus Corrupt(std::string reason) {
    SaveFileStatus s;
    s.state = SaveFileState::Corrupt;
    s.reason = std::move(reason);
    return s;
  }
};

}  // namespace game
