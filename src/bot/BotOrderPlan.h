#pragma once
#include <vector>

#include "data/Product_Type.h"

namespace game {

class StoreHandler;
struct FurnitureDataSO;
struct GlobalLicenseSO;
struct ProductDataSO;

// What the shopkeeper bot orders: whole boxes of the products whose cabinets have room,
// counting what already waits in boxes or is on its way, within the cash it can spare.
// A cabinet keeps its product; an empty one takes the product of its kind the shop has
// least of. Only products whose licence is owned are ordered.
struct BotOrderLine {
  const ProductDataSO* product = nullptr;
  int boxes = 0;
  float Cost() const;  // exact, as the cart books it
};

class BotOrderPlan {
 public:
  // Cash kept back for the day's other needs.
  static constexpr float kReserve = 10;

  static std::vector<BotOrderLine> Make(const StoreHandler& store, const GlobalLicenseSO& licences, float cash);
  // Cash a furniture purchase must leave for the next days' stock.
  static constexpr float kFurnitureReserve = 150;

  // What the cart charges for the lines: the total rounded down to whole dollars.
  static float Charge(const std::vector<BotOrderLine>& lines, float furniture = 0);
  // One more piece of furniture once the shop can afford it: the cheapest piece whose
  // licence is owned, when `cashLeft` covers it and the reserve, no furniture box lies in
  // the shop or is on its way (a box waits there until it can be placed), and the shop's
  // floor still has a free spot for it (BotFloorSpots): a piece that could not be put
  // down would stay lifted.
  static const FurnitureDataSO* FurnitureToBuy(const StoreHandler& store, const GlobalLicenseSO& licences,
                                               float cashLeft);
};

}  // namespace game
