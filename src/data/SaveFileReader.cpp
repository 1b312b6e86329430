#include "data/SaveFileReader.h"

#include <system_error>

#include "data/SaveFolder.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace game {

engine::JsonLimits SaveFileReader::Limits() {
  engine::JsonLimits limits;
  limits.maxBytes = kMaxFileBytes;
  return limits;
}

SaveFileStatus SaveFileReader::ReadText(const std::filesystem::path& file, std::string& text) {
  SaveFileStatus status;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    status.state = SaveFileState::Missing;
    return status;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMaxFileBytes) {
    status.state = SaveFileState::Corrupt;
    status.reason = "file of " + std::to_string(size) + " bytes is larger than the limit of " +
                    std::to_string(kMaxFileBytes);
    return status;
  }
  auto contents = engine::AtomicFile::Read(file);
  if (!contents) {
    status.state = std::filesystem::exists(file, ec) ? SaveFileState::Corrupt : SaveFileState::Missing;
    if (status.state == SaveFileState::Corrupt) status.reason = "the file cannot be read";
    return status;
  }
  text = std::move(*contents);
  return status;
}

void SaveFileReader::SetAside(const std::filesystem::path& file, const std::string& reason) {
  std::filesystem::path aside = file;
  aside += SaveFolder::kCorruptSuffix;
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  std::string line = file.filename().string() + " is corrupt (" + reason + ")";
  if (ec)
    line += "; it could not be set aside: " + ec.message();
  else
    line += "; set aside as " + aside.filename().string();
  engine::Log::Warning(line);
}

void SaveFileReader::LogClamped(const std::filesystem::path& file, const std::vector<std::string>& clamped) {
  if (clamped.empty()) return;
  std::string line = file.filename().string() + ": " + std::to_string(clamped.size()) +
                     (clamped.size() == 1 ? " value" : " values") + " put in range (" + clamped.front();
  if (clamped.size() > 1) line += "; ...";
  engine::Log::Warning(line + ")");
}

}  // namespace game
