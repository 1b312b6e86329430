#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// Where the save files live and how their names are formed: the save folder is the folder
// `folderName` inside the application data folder, and a record's file is its base name, a
// point and the extension. Base names come from authored content (a product's name) and
// from the files themselves, so every name is made safe first: it can never name a folder,
// climb out of the save folder or be empty.
class SaveFolder {
 public:
  static constexpr const char* kDefaultFolderName = "MobileStore";
  static constexpr const char* kDefaultExtension = "json";
  // Suffix added to a file that could not be loaded when it is set aside; later copies of
  // the same file get ".2", ".3"... after it, up to this many copies per file.
  static constexpr const char* kCorruptSuffix = ".corrupt";
  static constexpr int kMaxSetAside = 5;
  // Whether a file name is a set-aside copy ("x.json.corrupt", "x.json.corrupt.3").
  static bool IsSetAside(const std::string& fileName);

  // Empty when the save folder can be used (made if missing, and listed); otherwise why
  // not, in a sentence for the player ("the data folder /x is a file").
  static std::string CheckUsable(std::string_view folderName);

  // <data folder>/<folderName>
  static std::filesystem::path Path(std::string_view folderName);
  // "<base>.<extension>", both made safe.
  static std::string FileName(std::string_view baseName, std::string_view extension);
  // Path(folderName) / FileName(baseName, extension)
  static std::filesystem::path FilePath(std::string_view folderName, std::string_view baseName,
                                        std::string_view extension);

  // The name with path separators, control characters and the characters other file
  // systems refuse replaced by '_', cut to at most 120 bytes (at a character boundary),
  // and prefixed with '_' when it would be empty or only points ("." and "..").
  static std::string SafeName(std::string_view name);
  // Whether a file name in the folder ends in "." + extension (compared exactly).
  static bool HasExtension(const std::string& fileName, std::string_view extension);
};

}  // namespace game
