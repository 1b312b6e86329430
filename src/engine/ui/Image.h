#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// Simple: the whole picture. Filled: only `fillAmount` of it, cut horizontally,
// vertically or like a clock hand (Radial360).
enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts. Horizontal: Left or Right; Vertical: Bottom or Top; Radial360:
// the side the hand starts at (Bottom, Right, Top, Left).
enum class FillOrigin { Left, Right, Bottom, Top };

// A picture from the sprite registry tinted by `color`, or without a sprite a plain
// rectangle of `color` with rounded corners and an optional border.
class Image : public ComponentT<Image, Graphic> {
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float cornerRadius = 0;  // canvas units, for plain rectangles
  Color borderColor = Color::Clear();
  float borderWidth = 0;

  void SetFillAmount(float amount);
  // The part of the rectangle that shows, as a fan of points in fractions of the
  // rectangle (0,0 bottom-left): for radial fills the first point is the centre.
  // Empty when nothing shows.
  std::vector<Vector2> FillPolygon() const;
};

}  // namespace engine::ui
