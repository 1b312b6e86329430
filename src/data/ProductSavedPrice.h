#pragma once
#include <cstdint>

namespace game {

// What the game reads back from a product's file: the player's price state. The file holds
// the whole product record, but the catalogue wins for everything else, so only these
// fields are read (and checked): a damaged field that is never read back cannot cost the
// player the saved price.
struct ProductSavedPrice {
  float userSetPrice = 0;
  bool priceUpdatedByUser = false;
  int32_t playerUsedBoostAmount = 0;

  template <class V>
  void Fields(V& v) {
    v("userSetPrice", userSetPrice);
    v("priceUpdatedByUser", priceUpdatedByUser);
    v("playerUsedBoostAmount", playerUsedBoostAmount);
  }
};

}  // namespace game
