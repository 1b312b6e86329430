#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace game {

// The store's stock as a run report shows it: each furniture piece with its type and, per
// cabinet, the product and count; the boxes lying in the store with their kind, content and
// count; the box in the player's hands (null when none). Null when no store is running.
//
//   {"on_shelves":12,
//    "furniture":[{"type":"Rack","cabinets":[{"product":"DP_2","count":12},{"product":"None","count":0}]}],
//    "boxes":[{"kind":"CatMilk","content":"FP_1","name":"Cat Milk","count":8,"position":[x,y,z]}],
//    "carried":{"kind":"DogFood","content":"DP_2","name":"Dog Food","count":0}}
nlohmann::ordered_json StockReport(engine::World& world);

}  // namespace game
