/*
 * Brings the game up inside a given world in a fixed order: layers, asset data, the saved language
 * and comfort options, the save folder check, scenes, lasting services, and then the first scene.
 * Unusable assets end it early with false, before the scenes and services are set up, while an
 * unusable save folder is only noted for the player. The quit flag stands apart: one call raises
 * it and another reads it.
 */
#include "app/GameBootstrap.h"

#include <atomic>

#include "app/ComfortSettings.h"
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "content/LastingServices.h"
#include "data/SaveFolder.h"
#include "data/SaveProblems.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "data/PrefKeys.h"

namespace game {

namespace {
// Atomic, so that it may be raised on one thread and read on another.
std::atomic<bool> g_quit{false};
}

bool GameBootstrap::Start(engine::World& world) {
  // Cleared first, so that a quit asked for before this start does not end the new run.
  g_quit = false;
  RegisterGameLayers();
  SharedGameData& data = SharedGameData::Instance();
  if (!data.LoadFromAssets(engine::AppPaths::AssetsFolder())) {
    engine::Log::Error("the game's assets in " + engine::AppPaths::AssetsFolder().string() + " cannot be used");
    return false;
  }
  *data.duringGameData = DuringGameData{};
  // The first screen already speaks the language the player chose last time.
  if (const std::string language = engine::PlayerPrefs::GetString(PrefKeys::Language); !language.empty())
    engine::Localization::Shared().SetLanguage(language);
  ComfortSettings::ApplyAll(world);
  // Known before the first screen, so that the player is told at once.
  if (const std::string problem = SaveFolder::CheckUsable(SaveFolder::kDefaultFolderName); !problem.empty())
    SaveProblems::SetFolderUnusable(problem);
  RegisterGameScenes(world);
  InstallLastingServices(world);
  world.scenes().LoadScene(0);
  world.scenes().ProcessPending();
  return true;
}

void GameBootstrap::RequestQuit() { g_quit = true; }

bool GameBootstrap::QuitRequested() { return g_quit; }

}  // namespace game
