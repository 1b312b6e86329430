#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace game {

// The ordering computer and the deliveries as a run report shows them: the cart's rows
// and totals, the pending deliveries with their due times, the running countdown and the
// delivered boxes lying in the store.
//
//   {"now":"2026-03-02T09:01:10",
//    "cart":{"open":false,"rows":[{"name":"Dog Food","boxes":2,"total":36.0}],"total":36.0,"discount":28},
//    "pending":[{"product":"DP_2","furniture":"None","boxes":2,"due":"03/02/2026 09:01:20"}],
//    "countdown":{"running":true,"remaining":9.0,"skipEnergy":2,"queued":1},
//    "delivered":[{"id":"...","product":"DP_2","furniture":"None","items":12,"position":[x,y,z]}]}
nlohmann::ordered_json OrderingReport(engine::World& world);

}  // namespace game
