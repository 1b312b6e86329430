#pragma once
#include <filesystem>
#include <string>

namespace game {

// The web addresses the game opens or asks, as set in assets/tuning/links.json: the privacy
// policy, the support forum, the game's store page (where a rating is left) and the public
// site the no-internet check asks. An address left out or empty stays empty: its button is
// hidden, and the check then always finds no internet.
struct GameLinks {
  std::string privacyLink;
  std::string supportLink;
  std::string storePageLink;
  std::string urlToPing;

  static constexpr const char* kFile = "tuning/links.json";

  // Reads `<assetsFolder>/tuning/links.json`; a missing file, or an entry that is not a
  // text, is logged and left empty.
  static GameLinks Load(const std::filesystem::path& assetsFolder);
  // The game's own, read once from the assets folder.
  static const GameLinks& Shared();
};

}  // namespace game
