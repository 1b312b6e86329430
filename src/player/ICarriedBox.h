#pragma once
#include "data/StorageType.h"

namespace game {

// The kinds of delivery box the hands treat differently.
enum class CarriedBoxKind {
  Product,    // opened the moment it is taken
  Pet,        // an animal box: opened with the open-box button
  Furniture,  // never thrown: opening it brings out its furniture
  Older,      // the older scene-placed box: dropping it also hides the carry-mode buttons
};

// What the carrying component reads from a delivery box it takes into the hands. Every
// delivery box component implements it; an object without it is carried as a plain item.
class ICarriedBox {
 public:
  virtual ~ICarriedBox() = default;
  // The storage kind of the box's contents; cabinets compare it with their own.
  virtual StorageType CarriedStorageType() const = 0;
  virtual CarriedBoxKind CarriedKind() const = 0;
};

}  // namespace game
