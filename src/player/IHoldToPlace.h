#pragma once

namespace game {

// An interactable that takes one placement after another while the interact button is held
// with a box in the hands (a cabinet being filled). Other interactables are used once per
// press whatever is carried, so that a held button never flips the shop sign over and over.
class IHoldToPlace {
 public:
  virtual ~IHoldToPlace() = default;
};

}  // namespace game
