#pragma once

namespace game {

// Something that shows it is aimed at. ShowOutline comes on every frame the aim rests on
// it; implementers that post a message keep a flag of their own so it shows once per hover.
class IShowOutLine {
 public:
  virtual ~IShowOutLine() = default;
  virtual void ShowOutline() = 0;
  virtual void HideOutline() = 0;
};

}  // namespace game
