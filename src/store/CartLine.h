#pragma once
#include <cstdint>

namespace engine::ui {
class Text;
}

namespace game {

struct DeliveryBoxDataSO;

// The sums of an order line, shared by the ordering cards and the cart rows.
class CartLine {
 public:
  // unit price x items per box x boxes, kept at whole cents as every bill of the game is:
  // 1.2 x 12 x 5 is 72.00, never 71.99999 (which would then be charged as 71).
  static float Total(float unitPrice, int32_t perBox, int32_t boxes);
  // An ordering card's counter and total: the boxes as a number and "$" with the total in
  // the general number form ($48, $12.5). Returns the total.
  static float ShowCardBill(engine::ui::Text* boxes, engine::ui::Text* total, float unitPrice, int32_t perBox,
                            int32_t boxCount);
  // The unit price of the line's product or furniture piece (0 for a line of neither).
  static float UnitPrice(const DeliveryBoxDataSO& line);
  // The display name of the line's product or furniture piece.
  static const char* Name(const DeliveryBoxDataSO& line);
  // Both lines order the same kind: two product lines of one product type, or two
  // furniture lines of one furniture type.
  static bool SameKind(const DeliveryBoxDataSO& a, const DeliveryBoxDataSO& b);
};

}  // namespace game
