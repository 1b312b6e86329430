#pragma once

namespace game {

// A carried box that opens from the open-box button.
class IOpenBox {
 public:
  virtual ~IOpenBox() = default;
  virtual void OpenBox() = 0;
};

}  // namespace game
