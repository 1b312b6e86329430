#include "store/StockProgress.h"

#include "store/MarketManager.h"

namespace game {

std::function<void(int)> StockProgress::addExperience;

void StockProgress::Challenge(HubChallenge type, int amount) {
  MarketManager* hub = MarketManager::instance;
  if (!hub || !hub->object()) return;
  if (IChallengeProgress* c = FindPartner(hub->object()->world(), hub->challengeSystem)) c->AddProgressUpdate(type, amount);
}

void StockProgress::Experience(int amount) {
  if (addExperience) return addExperience(amount);
  // Without the level keeper the experience still counts: it goes onto the store's record,
  // from which the keeper starts when it comes.
  MarketManager* hub = MarketManager::instance;
  if (!hub || !hub->storeGlobalData || amount <= 0) return;
  hub->storeGlobalData->totalExperience += amount;
  hub->saveWriter.SaveStoreGlobalData(*hub->storeGlobalData);
}

}  // namespace game
