/*
 * Works out the data and assets folders from an override, then the environment, then a default.
 * Overrides and the record of the last folder made sit in one shared state, and each public method
 * locks its mutex for the whole call, so calls from several threads do not mix.
 */
#include "engine/platform/AppPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/Log.h"

#ifndef WS_DEFAULT_ASSETS_DIR
#define WS_DEFAULT_ASSETS_DIR "assets"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "whisker-street";

struct PathState {
  std::mutex mutex;
  fs::path dataOverride;
  fs::path assetsOverride;
  fs::path lastMadeDataFolder;  // the data folder known to exist, so it is made only once
};

// Built on first call, so it is ready even for callers that run during static initialisation.
PathState& State() {
  static PathState state;
  return state;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// $HOME, or the account's home folder when HOME is not set.
fs::path HomeFolder() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A return of 0 with a null result means the account has no entry. pw_dir points into buffer, so
  // it is copied into a path before the buffer goes away.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return fs::current_path();
}

fs::path DefaultDataFolder() {
  // Relative XDG paths are invalid and must be ignored.
  const fs::path xdg = Env("XDG_DATA_HOME");
  // "/data" gives /data/whisker-street, while "data" is skipped in favour of the home folder.
  if (!xdg.empty() && xdg.is_absolute()) return xdg / kAppFolder;
  return HomeFolder() / ".local" / "share" / kAppFolder;
}

}  // namespace

fs::path AppPaths::DataFolder() {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  const fs::path folder = s.dataOverride.empty() ? DefaultDataFolder() : s.dataOverride;
  // Only a success is remembered, so a failed creation is tried and logged again on the next call.
  // The path is returned either way.
  if (folder != s.lastMadeDataFolder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
      Log::Error("could not create the data folder " + folder.string() + ": " + ec.message());
    else
      s.lastMadeDataFolder = folder;
  }
  return folder;
}

void AppPaths::SetDataFolder(const fs::path& folder) {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  s.dataOverride = folder;
  // Forgetting the last folder makes the next DataFolder call create its folder again, even if the
  // path is the same.
  s.lastMadeDataFolder.clear();
}

fs::path AppPaths::AssetsFolder() {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.assetsOverride.empty()) return s.assetsOverride;
  const std::string env = Env("WS_ASSETS_DIR");
  if (!env.empty()) return env;
  return WS_DEFAULT_ASSETS_DIR;
}

void AppPaths::SetAssetsFolder(const fs::path& folder) {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  s.assetsOverride = folder;
}

}  // namespace engine
