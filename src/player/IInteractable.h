#pragma once

namespace game {

// Something the player uses: by the interact button, a tap on it, or the repeats of
// hold-to-place while a box is carried.
class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual void InteractionLogic() = 0;
};

}  // namespace game
