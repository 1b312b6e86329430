#pragma once
#include <map>
#include <string>

#include "data/Product_Type.h"

namespace game {

class StoreHandler;

// Every item of the shop by product, wherever it is: on the cabinets, in the boxes lying
// about or carried, still on its way in a pending delivery, and in the customers' baskets
// or on the counter. The bot counts it at the
// start and at the end of each day: what was there plus what came in must be what is there
// plus what went out.
struct BotStockCount {
  std::map<Product_Type, int> shelves, boxes, pending, customers;
  int furnitureBoxes = 0;  // furniture pieces still in their boxes or on their way
  int furniturePieces = 0; // furniture pieces standing in the shop

  static BotStockCount Of(const StoreHandler& store);
  // The customers' watchdogs' interventions so far (new paths and legs given up).
  static int WatchdogInterventions();
  // All three places added up, by product.
  std::map<Product_Type, int> Total() const;
  int Items() const;
};

}  // namespace game
