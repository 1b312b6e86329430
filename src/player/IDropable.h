#pragma once

namespace game {

// A box that may be thrown while carried; a box without it is placed instead.
class IDropable {
 public:
  virtual ~IDropable() = default;
  virtual void OnDrop() = 0;
};

}  // namespace game
