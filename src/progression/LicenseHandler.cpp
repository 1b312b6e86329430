/*
 * Passes the licence list to the product cards, which work out their own state from it, and looks
 * up ownership in that same list.
 */
#include "progression/LicenseHandler.h"

#include <algorithm>

#include "data/SharedGameData.h"
#include "engine/core/Object.h"

namespace game {

void LicenseHandler::Awake() {
  // A record assigned beforehand wins over the shared one.
  if (!licenseSO) licenseSO = SharedGameData::Instance().license;
}

void LicenseHandler::CheckStatus() {
  // Stands in when there is no record, so the cards are still shown and checked, against an empty
  // list.
  static const std::vector<LicenseData> kNone;
  const auto& list = licenseSO ? licenseSO->licenseDataList : kNone;
  for (const auto& card : productsUIHandler) {
    if (!card) continue;
    card->object()->SetActive(true);
    card->CheckOwnedStatus(list);
  }
}

bool LicenseHandler::IsLicenseOwned(LicenseType type) const {
  if (!licenseSO) return false;
  const auto& list = licenseSO->licenseDataList;
  const auto it = std::find_if(list.begin(), list.end(), [type](const LicenseData& l) { return l.licenseType == type; });
  return it != list.end() && it->isOwned;
}

}  // namespace game
