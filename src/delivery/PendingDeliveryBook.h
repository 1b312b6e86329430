#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/DeliveryBoxDataSO.h"
#include "data/FurnitureType.h"
#include "data/PendingDeliveriesSO.h"
#include "data/Product_Type.h"
#include "engine/platform/DateTime.h"

namespace game {

class GameCatalogue;

// The pending-delivery record's arithmetic: every ordered line is due its own delivery
// time after the line before it (or after now, for the first), since the lines arrive one
// after the other; and a saved line is rebuilt into an order line with the seconds it
// still has to wait. "Now" is the wall clock.
class PendingDeliveryBook {
 public:
  // Appends the line to the record, due `deliveryTime` seconds after the last line's due
  // time, or after now when there is none (or it cannot be read). Nothing is written.
  static void AddToPDSO(PendingDeliveriesSO& record, const DeliveryBoxDataSO& line);

  // An order line for a saved pending line: the product or furniture of the catalogue,
  // the items per box and the skip price the ordering screen would give it, and the
  // seconds from now until `dateTime` (0 when that has passed or cannot be read). Null
  // when the catalogue has neither the product nor the furniture piece.
  static std::shared_ptr<DeliveryBoxDataSO> FillPendingDBoxData(const GameCatalogue& catalogue,
                                                                Product_Type productType,
                                                                FurnitureType furnitureType,
                                                                const std::string& dateTime, int boxCount);

  // The due time of the record's last line, when there is one that reads.
  static std::optional<engine::DateTime> LastDueTime(const PendingDeliveriesSO& record);
};

}  // namespace game
