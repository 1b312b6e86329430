#pragma once

namespace game {

// Something put down again after it was lifted (furniture).
class IPlaceable {
 public:
  virtual ~IPlaceable() = default;
  virtual void OnPlaced() = 0;
};

}  // namespace game
