#pragma once

namespace game {

// A door that opens or closes, swinging away from the side it is used from.
class IDoor {
 public:
  virtual ~IDoor() = default;
  virtual void OpenClose(int side) = 0;
};

}  // namespace game
