#pragma once

namespace engine {
class World;
class Object;
}  // namespace engine

namespace game {

// The shop and the street outside it, as the player finds them at the start of a day:
// floor, walls with windows and a door, lights, the checkout counter with its queue
// stands, the ordering computer, the shop sign, the dust bin, the cash machine, the
// delivery points, the customers' paths, the furniture parent, the closed expansion areas,
// the street traffic's waypoint paths, and the player's rig at the spawn point.
//
// Every object has a name that game code and tests find it by (see StoreNames.h).
engine::Object* BuildStoreWorld(engine::World& world);


}  // namespace game
