#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

class SharedGameData;

// Reads the authored catalogue from <assets>/catalogue/: products.json, furniture.json,
// licenses.json, customers.json and new_store.json (see assets/README.md). Enumeration
// values may be written by name ("DP_1") or number. Every problem is logged as an error
// naming the file and entry; loading goes on so that all of them are reported at once.
class CatalogueLoader {
 public:
  static constexpr const char* kFolder = "catalogue";

  // Fills the catalogue, the default copies and the live records (copies of the defaults).
  // False when a file is missing or unreadable or the content breaks a catalogue rule.
  static bool Load(const std::filesystem::path& assetsFolder, SharedGameData& data);

 private:
  static bool ReadFile(const std::filesystem::path& file, nlohmann::json& out);
  static bool LoadProducts(const nlohmann::json& root, SharedGameData& data);
  static bool LoadFurniture(const nlohmann::json& root, SharedGameData& data);
  static bool LoadLicenses(const nlohmann::json& root, SharedGameData& data);
  static bool LoadCustomers(const nlohmann::json& root, SharedGameData& data);
  static bool LoadNewStore(const nlohmann::json& root, SharedGameData& data);
  static void MakeLiveCopies(SharedGameData& data);
};

}  // namespace game
