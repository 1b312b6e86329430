#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace game {

class LocalizedLabel;

// The desktop's own way with furniture, beside the on-screen place and turn buttons: while
// a piece is lifted, Q and E (or the mouse wheel) turn it a quarter turn and a left click
// puts it down; while a furniture box is carried, a left click opens it. A line above the
// buttons says what to do and whether the piece fits where it floats (and, when it does
// not, why). Clicks on the on-screen controls are theirs, not a placing.
class PlacementControls : public engine::ComponentT<PlacementControls> {
 public:
  static constexpr const char* kHintDesktop = "Hint.PlaceFurniture";
  static constexpr const char* kHintTouch = "Hint.PlaceFurnitureTouch";
  static constexpr const char* kHintOpenBox = "Hint.OpenFurnitureBox";
  static constexpr const char* kHintOpenBoxTouch = "Hint.OpenFurnitureBoxTouch";
  static constexpr const char* kFits = "Placement.Fits";
  static constexpr const char* kNoRoom = "Placement.NoRoom";
  static constexpr const char* kBlocksWay = "Placement.BlocksWay";

  engine::Ref<engine::Object> hintPanel;
  engine::Ref<LocalizedLabel> hintLabel;
  engine::Ref<LocalizedLabel> statusLabel;
  engine::Ref<engine::ui::Text> statusText;
  engine::Color fitsColor{0.45f, 1, 0.55f, 1};
  engine::Color refusedColor{1, 0.45f, 0.45f, 1};

  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override { v(hintPanel)(hintLabel)(statusLabel)(statusText); }

 private:
  void ShowHint(const char* hint, const char* status);
  bool PointerOnControls() const;
  bool TouchScreen() const;
};

}  // namespace game
