/*
 * Gets the text of a save file from the disk and sorts each failure into missing, corrupt or
 * unreadable, so that callers can treat them differently. It also moves corrupt files out of the
 * way under a free name and logs the values that were put in range. File system calls use error
 * codes, so their failures come back as a state or a log line.
 */
#include "data/SaveFileReader.h"

#include <system_error>

#include "data/SaveFolder.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace game {

engine::JsonLimits SaveFileReader::Limits() {
  engine::JsonLimits limits;
  // The parser gets the same limit of 4 MiB (4 << 20 = 4194304 bytes) that ReadText applies to the
  // file.
  limits.maxBytes = kMaxFileBytes;
  return limits;
}

namespace {

SaveFileStatus State(SaveFileState state, std::string reason = {}) {
  SaveFileStatus status;
  status.state = state;
  status.reason = std::move(reason);
  return status;
}

// The first free name of "<file>.corrupt", "<file>.corrupt.2", ...; with every one taken,
// the oldest of them.
std::filesystem::path SetAsideName(const std::filesystem::path& file) {
  std::filesystem::path oldest;
  // Starts at the latest possible time, so the first copy with a readable time becomes the oldest
  // so far.
  std::filesystem::file_time_type oldestTime = std::filesystem::file_time_type::max();
  for (int n = 1; n <= SaveFolder::kMaxSetAside; ++n) {
    std::filesystem::path aside = file;
    aside += SaveFolder::kCorruptSuffix;
    if (n > 1) {
      aside += ".";  // appended apart: "." + a temporary string trips GCC 12's -Wrestrict
      aside += std::to_string(n);
    }
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as a taken
    // name.
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) return aside;
    const auto time = std::filesystem::last_write_time(aside, ec);
    if (!ec && time < oldestTime) {
      oldestTime = time;
      oldest = aside;
    }
  }
  // oldest is empty only if no copy's time could be read; the plain ".corrupt" name is then used
  // again.
  return oldest.empty() ? std::filesystem::path(file.string() + SaveFolder::kCorruptSuffix) : oldest;
}

}  // namespace

// Sets text only on success; on any other state the caller's string is unchanged.
SaveFileStatus SaveFileReader::ReadText(const std::filesystem::path& file, std::string& text) {
  std::error_code ec;
  // Asks about the entry itself and not a link's target, otherwise the link test below could never
  // be true.
  const auto link = std::filesystem::symlink_status(file, ec);
  if (!std::filesystem::exists(link)) return State(SaveFileState::Missing);
  // A link could make the game read (and later write) a file outside its save folder.
  if (std::filesystem::is_symlink(link)) return State(SaveFileState::Corrupt, "a symbolic link, not followed");
  if (!std::filesystem::is_regular_file(link))
    return State(SaveFileState::Unreadable, "it is not a file (a folder or a device is in its place)");
  // Checked before reading so that an oversized file is not loaded into memory. If the size cannot
  // be found, the read below decides.
  const auto size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMaxFileBytes)
    return State(SaveFileState::Corrupt, "file of " + std::to_string(size) + " bytes is larger than the limit of " +
                                             std::to_string(kMaxFileBytes));
  auto contents = engine::AtomicFile::Read(file);
  if (!contents) {
    // The file may have vanished since the first test; that is reported as missing, not as
    // unreadable.
    if (!std::filesystem::exists(file, ec)) return State(SaveFileState::Missing);
    return State(SaveFileState::Unreadable, "it cannot be read (no permission or an I/O error)");
  }
  text = std::move(*contents);
  return {};
}

void SaveFileReader::SetAside(const std::filesystem::path& file, const std::string& reason) {
  const std::filesystem::path aside = SetAsideName(file);
  std::error_code ec;
  // rename replaces an existing target, which is how the oldest copy goes when all names are
  // taken. If it fails, the file stays where it was and the log line says so.
  std::filesystem::rename(file, aside, ec);
  std::string line = file.filename().string() + " is corrupt (" + reason + ")";
  if (ec)
    line += "; it could not be set aside: " + ec.message();
  else
    line += "; set aside as " + aside.filename().string();
  engine::Log::Warning(line);
}

// Quotes only the first change to keep the log to one line: three changes give "x.json: 3 values
// put in range (first change; ...)".
void SaveFileReader::LogClamped(const std::filesystem::path& file, const std::vector<std::string>& clamped) {
  if (clamped.empty()) return;
  std::string line = file.filename().string() + ": " + std::to_string(clamped.size()) +
                     (clamped.size() == 1 ? " value" : " values") + " put in range (" + clamped.front();
  if (clamped.size() > 1) line += "; ...";
  engine::Log::Warning(line + ")");
}

}  // namespace game
