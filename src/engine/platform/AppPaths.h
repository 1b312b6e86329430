#pragma once
#include <filesystem>

namespace engine {

// Where the game keeps what it writes (the application data folder) and where it reads its
// authored data from (the assets folder).
class AppPaths {
 public:
  // The override set by SetDataFolder (the programs' --data-dir), else
  // $XDG_DATA_HOME/whisker-street, else $HOME/.local/share/whisker-street.
  // The folder is created on first use; a folder that cannot be made is logged.
  static std::filesystem::path DataFolder();
  // An empty path removes the override.
  static void SetDataFolder(const std::filesystem::path& folder);

  // The override set by SetAssetsFolder, else $WS_ASSETS_DIR, else the assets folder of
  // the source tree the game was built from.
  static std::filesystem::path AssetsFolder();
  // An empty path removes the override.
  static void SetAssetsFolder(const std::filesystem::path& folder);
};

}  // namespace engine
