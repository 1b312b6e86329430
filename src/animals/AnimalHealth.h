#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

// A pet's well-being, 0 to 100. It is kept in the preference store under `healthPref`
// (one key per pet template) so that it survives a restart; every change is clamped and
// stored at once. A key that was never written reads as the default 50.
class AnimalHealth : public engine::ComponentT<AnimalHealth> {
 public:
  int32_t maxHealth = 100;
  int32_t currentHealth = 50;
  std::string healthPref;
  float currentTime = 0;

  static constexpr int32_t kDefaultHealth = 50;

  // Reads the stored value (or the default) into currentHealth.
  void Awake() override;
  // Keeps the value under `key` from now on and reads what is stored there: for a pet
  // built in code, whose key is known only after the component has woken.
  void UseKey(const std::string& key);

  int32_t GetCurrentHealth() const { return currentHealth; }
  void AddHealth(int32_t amount);
  void DecreaseHealth(int32_t amount);
  // Clamps currentHealth to 0..maxHealth and stores it.
  void ClampHealth();
};

}  // namespace game
