#include "engine/platform/SaveBatchJournal.h"

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A plain name of a file in the folder: nothing that could climb out of it.
bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

bool SaveBatchJournal::Write(const fs::path& folder, const Files& files) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [name, contents] : files) list.push_back({{"name", name}, {"contents", contents}});
  const std::string text = nlohmann::json{{"files", list}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return AtomicFile::Write(folder / kFileName, text);
}

void SaveBatchJournal::Remove(const fs::path& folder) {
  std::error_code ec;
  fs::remove(folder / kFileName, ec);
  if (ec) Log::Error("cannot remove the save journal in " + folder.string() + ": " + ec.message());
}

int SaveBatchJournal::Finish(const fs::path& folder) {
  const auto text = AtomicFile::Read(folder / kFileName);
  if (!text) return 0;
  Files files;
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  bool readable = j.is_object() && j.contains("files") && j["files"].is_array();
  if (readable)
    for (const auto& f : j["files"]) {
      if (!f.is_object() || !f.contains("name") || !f["name"].is_string() || !f.contains("contents") ||
          !f["contents"].is_string() || !PlainName(f["name"].get<std::string>())) {
        readable = false;
        break;
      }
      files.emplace_back(f["name"].get<std::string>(), f["contents"].get<std::string>());
    }
  if (!readable) {
    Log::Error("the save journal in " + folder.string() + " cannot be read; removed unused");
    Remove(folder);
    return 0;
  }
  int written = 0;
  for (const auto& [name, contents] : files) written += AtomicFile::Write(folder / name, contents) ? 1 : 0;
  // Removed also when a file could not be written (logged): kept, it would put these
  // contents back over the newer ones this run is about to save.
  Remove(folder);
  Log::Info("finished a save cut short: " + std::to_string(written) + " of " + std::to_string(files.size()) + " files");
  return written;
}

}  // namespace engine
