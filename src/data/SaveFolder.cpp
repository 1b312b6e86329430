/*
 * Builds the paths of save files from names that may hold any bytes, and recognises those files
 * again by their endings. Every path part passes through SafeName, so a part cannot hold a
 * separator and the result stays directly under the data folder. CheckUsable tests the resulting
 * folder on the disk and makes it if needed.
 */
#include "data/SaveFolder.h"

#include "engine/platform/AppPaths.h"

namespace game {

namespace {

// Applies to base name and extension separately. A base of 120 bytes with ".json" and ".corrupt.5"
// comes to 135 bytes, well within the 255 that common file systems allow.
constexpr size_t kMaxNameBytes = 120;

// Takes an unsigned char so that UTF-8 bytes from 0x80 up pass; as a signed char they would be
// negative and count as control characters.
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

// Replaces byte for byte, then cuts, then guards against names of points only. "a/b" becomes
// "a_b", ".." becomes "_.." and an empty name becomes "_".
std::string SaveFolder::SafeName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (unsigned char c : name) out.push_back(Refused(c) ? '_' : static_cast<char>(c));
  if (out.size() > kMaxNameBytes) {
    // out[cut] is the first byte to go. If a three-byte character fills bytes 119 to 121, cut
    // moves from 120 back to 119 and the whole character is dropped.
    size_t cut = kMaxNameBytes;
    // Never cut inside a UTF-8 sequence: back up over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
  }
  // Must follow the cut, which can itself leave only points, as with 120 points followed by
  // letters. An empty name also gives npos here.
  if (out.find_first_not_of('.') == std::string::npos) out.insert(out.begin(), '_');
  return out;
}

std::filesystem::path SaveFolder::Path(std::string_view folderName) {
  // Cleaning matters for the join as well: appending an absolute path with / would replace the
  // data folder instead of extending it.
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
  // The extension is cleaned as in FileName, so the two agree. The strict size test refuses a bare
  // ".json" with no base name.
  std::string suffix(1, '.');
  suffix += SafeName(extension);
  return fileName.size() > suffix.size() &&
         fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool SaveFolder::IsSetAside(const std::string& fileName) {
  const std::string suffix = kCorruptSuffix;
  // Searches from the end, as the suffix is added last. A name that is nothing but the suffix is
  // refused, since no file name stands before it.
  const size_t at = fileName.rfind(suffix);
  if (at == std::string::npos || at == 0) return false;
  const std::string rest = fileName.substr(at + suffix.size());
  if (rest.empty()) return true;
  // "x.json.corrupt.3" leaves ".3" and counts; "x.corrupt.json" leaves ".json" and does not. The
  // number is not compared with kMaxSetAside.
  return rest.size() > 1 && rest[0] == '.' && rest.find_first_not_of("0123456789", 1) == std::string::npos;
}

std::string SaveFolder::CheckUsable(std::string_view folderName) {
  namespace fs = std::filesystem;
  const fs::path data = engine::AppPaths::DataFolder();
  const fs::path folder = Path(folderName);
  std::error_code ec;
  // The data folder is tested first, so that a file in its place is named as the cause and not the
  // save folder below it.
  if (fs::exists(data, ec) && !fs::is_directory(data, ec)) return "the data folder " + data.string() + " is a file";
  if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
    return "the save folder " + folder.string() + " is a file";
  if (!fs::is_directory(folder, ec)) {
    // Makes missing parent folders too, so the data folder need not exist yet.
    fs::create_directories(folder, ec);
    if (ec) return "the save folder " + folder.string() + " cannot be made (" + ec.message() + ")";
  }
  // Opening the listing is the test itself: a folder can exist and still refuse to be read.
  fs::directory_iterator list(folder, ec);
  if (ec) return "the save folder " + folder.string() + " cannot be read (" + ec.message() + ")";
  return {};
}

}  // namespace game
