#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace game {

// The player as a run report shows it: where the body stands, where the camera looks,
// the object the aim rests on and what is in the hands. Null fields where there is none
// (no player in the scene, nothing aimed at, empty hands).
//
//   {"position":[x,y,z],"view":[x,y,z],"yaw":deg,"pitch":deg,"crouching":false,
//    "aim":"Computer","carrying":"ProductBox","carriedItem":"DeliveryBox","carriedItemId":1}
nlohmann::ordered_json PlayerReport(engine::World& world);

}  // namespace game
