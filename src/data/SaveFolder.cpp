#include "data/SaveFolder.h"

#include "engine/platform/AppPaths.h"

namespace game {

namespace {

constexpr size_t kMaxNameBytes = 120;

bool Refused(unsigned char c) {
  if (c < 0x20 || c == 0x7f) return true;
  switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string SaveFolder::SafeName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (unsigned char c : name) out.push_back(Refused(c) ? '_' : static_cast<char>(c));
  if (out.size() > kMaxNameBytes) {
    size_t cut = kMaxNameBytes;
    // Never cut inside a UTF-8 sequence: back up over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
  }
  if (out.find_first_not_of('.') == std::string::npos) out.insert(out.begin(), '_');
  return out;
}

std::filesystem::path SaveFolder::Path(std::string_view folderName) {
  return engine::AppPaths::DataFolder() / SafeName(folderName);
}

std::string SaveFolder::FileName(std::string_view baseName, std::string_view extension) {
  std::string name = SafeName(baseName);
  name += '.';
  name += SafeName(extension);
  return name;
}

std::filesystem::path SaveFolder::FilePath(std::string_view folderName, std::string_view baseName,
                                           std::string_view extension) {
  return Path(folderName) / FileName(baseName, extension);
}

bool SaveFolder::HasExtension(const std::string& fileName, std::string_view extension) {
  std::string suffix(1, '.');
  suffix += SafeName(extension);
  return fileName.size() > suffix.size() &&
         fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace game
