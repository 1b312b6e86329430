#pragma once
#include <filesystem>
#include <ostream>

namespace game {

// Reads every save file of <dataDir>/MobileStore as the loader would (same listing, same
// exact names, same parsing and range checks) and prints one line per file:
//   ok       <file>                     (with the number of values put in range, if any)
//   missing  <file>                     (the loader falls back to its default)
//   corrupt  <file>: <reason>           (the loader would set it aside)
//   ignored  <file>                     (a file of the folder that the game does not read)
// The expected file names come from the catalogue in `assetsDir`. Changes nothing on disk.
// Returns 0 when no file is corrupt, 1 otherwise (also when the catalogue cannot be read).
int CheckSaveFolder(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir, std::ostream& out);
// The same with the assets folder the game uses (engine::AppPaths::AssetsFolder()).
int CheckSaveFolder(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace game
