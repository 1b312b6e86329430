#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

// One filled shape of a picture, in fractions of the picture (0,0 bottom-left, 1,1
// top-right).
struct SpriteShape {
  enum class Kind {
    Rect,      // from a to b, corners rounded by `size`
    Ellipse,   // centre a, radii b
    Ring,      // centre a, outer radii b, band `size` thick
    Triangle,  // corners a, b, c
    Segment,   // from a to b, `size` thick with round ends
  };
  Kind kind = Kind::Rect;
  Vector2 a{0, 0}, b{1, 1}, c{0, 0};
  float size = 0;
  Color color = Color::White();

  static SpriteShape Box(Vector2 min, Vector2 max, Color color, float corner = 0) {
    return {Kind::Rect, min, max, {0, 0}, corner, color};
  }
  static SpriteShape Circle(Vector2 centre, float radius, Color color) {
    return {Kind::Ellipse, centre, {radius, radius}, {0, 0}, 0, color};
  }
  static SpriteShape Oval(Vector2 centre, Vector2 radii, Color color) {
    return {Kind::Ellipse, centre, radii, {0, 0}, 0, color};
  }
  static SpriteShape Band(Vector2 centre, float radius, float thickness, Color color) {
    return {Kind::Ring, centre, {radius, radius}, {0, 0}, thickness, color};
  }
  static SpriteShape Tri(Vector2 a, Vector2 b, Vector2 c, Color color) { return {Kind::Triangle, a, b, c, 0, color}; }
  static SpriteShape Line(Vector2 a, Vector2 b, float thickness, Color color) {
    return {Kind::Segment, a, b, {0, 0}, thickness, color};
  }
};

// A named picture made of shapes, drawn in order over a clear (or `background`) canvas
// of width x height pixels.
struct Sprite {
  std::string name;
  int width = 128;
  int height = 128;
  Color background = Color::Clear();
  std::vector<SpriteShape> shapes;
};

}  // namespace engine::ui
