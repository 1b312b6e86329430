#pragma once

namespace game {

// Something lifted by pressing and holding on it (furniture).
class IPickable {
 public:
  virtual ~IPickable() = default;
  virtual void OnPicked() = 0;
};

}  // namespace game
