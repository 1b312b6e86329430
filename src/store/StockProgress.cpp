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
  if (addExperience) addExperience(amount);
}

}  // namespace game
