/*
 * Reads four web addresses from a JSON file in the assets folder and keeps one copy for the whole
 * program. No failure stops the game: a bad file or entry is logged and its address stays empty.
 */
#include "app/GameLinks.h"

#include <nlohmann/json.hpp>

#include "engine/platform/AppPaths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace game {

GameLinks GameLinks::Load(const std::filesystem::path& assetsFolder) {
  GameLinks links;
  const auto text = engine::AtomicFile::Read(assetsFolder / kFile);
  // With exceptions off, broken text parses to a discarded value, and a missing file gives null.
  // Neither is an object, so the check below catches both.
  const nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!root.is_object()) {
    engine::Log::Warning(std::string("web addresses: ") + kFile + " missing or not a JSON object");
    return links;
  }
  auto read = [&](const char* key, std::string& value) {
    auto it = root.find(key);
    if (it == root.end()) return;
    if (it->is_string()) value = it->get<std::string>();
    else engine::Log::Warning(std::string("web addresses: ") + key + " is not a text");
  };
  read("privacyLink", links.privacyLink);
  read("supportLink", links.supportLink);
  read("storePageLink", links.storePageLink);
  read("urlToPing", links.urlToPing);
  return links;
}

const GameLinks& GameLinks::Shared() {
  static const GameLinks links = Load(engine::AppPaths::AssetsFolder());
  return links;
}

}  // namespace game
