#include "animals/AnimalHealth.h"

#include <algorithm>

#include "engine/platform/PlayerPrefs.h"

namespace game {

void AnimalHealth::Awake() {
  if (!healthPref.empty()) currentHealth = engine::PlayerPrefs::GetInt(healthPref, kDefaultHealth);
  // A stored value from an older or edited file must not put the pet out of range.
  currentHealth = std::clamp(currentHealth, 0, maxHealth);
}

void AnimalHealth::UseKey(const std::string& key) {
  healthPref = key;
  Awake();
}

void AnimalHealth::AddHealth(int32_t amount) {
  currentHealth += amount;
  ClampHealth();
}

void AnimalHealth::DecreaseHealth(int32_t amount) {
  currentHealth -= amount;
  ClampHealth();
}

void AnimalHealth::ClampHealth() {
  currentHealth = std::clamp(currentHealth, 0, maxHealth);
  // A pet built without a key (a figure in a picture) has nothing to remember.
  if (!healthPref.empty()) engine::PlayerPrefs::SetInt(healthPref, currentHealth);
}

}  // namespace game
