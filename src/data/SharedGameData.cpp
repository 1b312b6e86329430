/*
 * Builds the shared records on the first Instance call and leaves their filling to
 * CatalogueLoader.
 */
#include "data/SharedGameData.h"

#include "data/CatalogueLoader.h"

namespace game {

SharedGameData& SharedGameData::Instance() {
  static SharedGameData data;
  return data;
}

bool SharedGameData::LoadFromAssets(const std::filesystem::path& assetsFolder) {
  return CatalogueLoader::Load(assetsFolder, *this);
}

}  // namespace game
