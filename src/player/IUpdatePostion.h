#pragma once

namespace game {

// An object that records where it lies; called at the moment it is thrown.
class IUpdatePostion {
 public:
  virtual ~IUpdatePostion() = default;
  virtual void SaveNewPostion() = 0;
};

}  // namespace game
