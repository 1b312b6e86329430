#pragma once
#include "engine/core/Component.h"

namespace game {

// Starts the analytics service when the game starts and lives for the whole run; a later
// copy (every menu scene holds one) removes itself.
class AnalyticsInitializer : public engine::ComponentT<AnalyticsInitializer> {
 public:
  static AnalyticsInitializer* instance;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
