#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace game {

// The checkout counter as a run report shows it: who works it, the queue and its first
// customer, what lies on the counter and what is scanned, the running bill, the payment
// under way with the change owed and given or the typed card amount, and the payments
// made this day. Taps ("tap", "holdsOut") are window pixels from the top-left corner where
// the counter camera shows the item or the held-out card or cash. Null while the scene has
// no counter.
//
//   {"worker":"player","cameraMoving":false,"queue":2,"firstCustomer":{"identity":"Man_1",
//    "state":"CustomerSubmitProductState","standIndex":0,"cashType":"Cash","holdsOut":[640,420]},
//    "onCounter":[{"productType":"DP_2","price":2.5,"tap":[700,430]}],"scanned":2,
//    "bill":7.35,"payment":{"kind":"Cash","received":8,"changeOwed":65,"changeGiven":50,
//    "notes":[50]},"paymentsToday":[{"kind":"Card","bill":4.5,"changeOwed":0,
//    "changeGiven":0,"extraChange":0}],"billsPaid":1}
nlohmann::ordered_json CounterReport(engine::World& world);

}  // namespace game
