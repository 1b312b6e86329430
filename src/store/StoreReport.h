#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace game {

// The wallet as a run report shows it.
struct StoreWalletReport {
  float cash = 0;
  int32_t energy = 0;
  bool fromHub = false;  // read from the running store hub (else from the store-wide record)
};

// The balances of the running store hub, or those of the store-wide record when no store
// scene is running.
StoreWalletReport GetStoreWalletReport();

// The panels that hold the pointer, earliest first, and whether the game is paused:
// {"open": ["AtmPanel"], "paused": false}.
nlohmann::ordered_json StorePanelsReport(engine::World& world);

}  // namespace game
