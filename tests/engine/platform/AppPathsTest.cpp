/*
 * Checks the order in which AppPaths chooses the data and assets folders: an override first, then
 * the environment, then a default. Each test sets several sources at once and removes them from
 * the strongest down, so each answer shows which source won. Paths lie in a temporary folder,
 * which keeps the user's real home out of it.
 */
#include "engine/platform/AppPaths.h"

#include <gtest/gtest.h>

#include "engine/platform/EnvVar.h"
#include "engine/platform/TempFolder.h"

using namespace engine;
using engine::testing::EnvVar;
using engine::testing::TempFolder;
namespace fs = std::filesystem;

namespace {

// Overrides are static state of AppPaths and would leak into the next test. TearDown clears them
// with empty paths, even after a failed assertion and before the temporary folder goes away.
class AppPathsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    AppPaths::SetDataFolder({});
    AppPaths::SetAssetsFolder({});
  }
  TempFolder dir;
};

}  // namespace

TEST_F(AppPathsTest, DataFolderPrefersTheOverrideThenXdgThenHomeAndIsCreated) {
  EnvVar xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
  EnvVar home("HOME", (dir / "home").c_str());

  AppPaths::SetDataFolder(dir / "cli" / "data");
  EXPECT_EQ(AppPaths::DataFolder(), dir / "cli" / "data");
  EXPECT_TRUE(fs::is_directory(dir / "cli" / "data"));

  AppPaths::SetDataFolder({});
  // The application's own subfolder is added to the XDG base, whereas the override above is used
  // exactly as given.
  EXPECT_EQ(AppPaths::DataFolder(), dir / "xdg" / "whisker-street");
  EXPECT_TRUE(fs::is_directory(dir / "xdg" / "whisker-street"));

  {
    EnvVar relative("XDG_DATA_HOME", "relative/path");  // invalid: must be absolute
    EXPECT_EQ(AppPaths::DataFolder(), dir / "home" / ".local" / "share" / "whisker-street");
  }
  EnvVar unset("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(AppPaths::DataFolder(), dir / "home" / ".local" / "share" / "whisker-street");
  EXPECT_TRUE(fs::is_directory(dir / "home" / ".local" / "share" / "whisker-street"));
}

TEST_F(AppPathsTest, AssetsFolderPrefersTheOverrideThenTheEnvironmentThenTheBuild) {
  {
    EnvVar env("WS_ASSETS_DIR", (dir / "env-assets").c_str());
    // This folder was never created, so the assets path is returned without a check that it
    // exists, unlike the data folder, which is made on demand.
    EXPECT_EQ(AppPaths::AssetsFolder(), dir / "env-assets");
    AppPaths::SetAssetsFolder(dir / "mine");
    EXPECT_EQ(AppPaths::AssetsFolder(), dir / "mine");
    AppPaths::SetAssetsFolder({});
  }
  EnvVar unset("WS_ASSETS_DIR", nullptr);
  EXPECT_EQ(AppPaths::AssetsFolder(), fs::path(WS_DEFAULT_ASSETS_DIR));
  // Looks for a known subfolder to show that the built-in default points at real assets.
  EXPECT_TRUE(fs::is_directory(AppPaths::AssetsFolder() / "localization"));
}
