#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform;

// Something the UI draws in its element's rectangle. A raycast target also catches the
// pointer: the topmost one under a pointer takes the press, and the pointer counts as
// over the UI.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The colour multiplied in by a button or slider for its pressed or disabled look.
  const Color& tint() const { return tint_; }
  void SetTint(const Color& c) { tint_ = c; }
  // color x tint, with the alpha of enclosing canvas groups applied by the drawer.
  Color drawColor() const { return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a}; }

 private:
  Color tint_ = Color::White();
};

}  // namespace engine::ui
