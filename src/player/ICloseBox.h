#pragma once

namespace game {

// A carried box that closes again from the close-box button.
class ICloseBox {
 public:
  virtual ~ICloseBox() = default;
  virtual void CloseBox() = 0;
};

}  // namespace game
