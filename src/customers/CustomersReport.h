#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace game {

// The customers as a run report shows them: how many the pool holds, how many were brought
// back at the counter from a save (listed after the pool's), and where they all are (the
// street, the shop, the queue), each customer's state, position, products held and
// time in that state, the counter's queue in order, and what the watchdogs had to do.
// `longest_walk` is the longest any customer has been on one walk inside the shop: it stays
// under the watchdog's limits unless a customer is stuck. Null when no store is running.
//
//   {"pool":16,"brought_back":0,"on_street":10,"in_shop":4,"in_queue":2,"inside_count":6,"admission_stopped":false,
//    "longest_walk":3.2,"queue":["Woman_1","Man_2"],
//    "watchdog":{"replans":1,"give_ups":0,"interventions":["Man_3 gave up walking to a rack"]},
//    "customers":[{"identity":"Man_1","state":"CustomerPickProductState","position":[x,y,z],
//                  "products":["DP_2"],"seconds_in_state":1.25,"stand":null}]}
nlohmann::ordered_json CustomersReport(engine::World& world);

}  // namespace game
