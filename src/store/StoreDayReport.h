#pragma once
#include <nlohmann/json.hpp>

namespace game {

// The business day as a run report shows it: the clock, the day number, whether the shop
// is open, the day's tallies and every product's selling price. Null while no store scene
// runs.
//
//   {"clock":{"elapsed":32400,"text":"09:00 AM","running":false,"dayStarted":true,
//    "dayEnded":false},"day":1,"shopOpen":false,"tallies":{"satisfiedCustomer":0,
//    "income":0,"supplyCost":0,"otherCost":0,"totalProfit":0},
//    "prices":[{"productType":"DP_2","productName":"Dog Food","userSetPrice":1.5,
//    "priceUpdatedByUser":false}]}
nlohmann::ordered_json StoreDayReport();

}  // namespace game
