/*
 * Pairs a horizontal with a vertical alignment and turns them into fractions of the free space. A
 * default-made value is centred both ways.
 */
#pragma once

namespace engine::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Where text (or a laid-out child) sits inside its rectangle.
struct TextAlignment {
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;

  static TextAlignment TopLeft() { return {HorizontalAlign::Left, VerticalAlign::Top}; }
  static TextAlignment Top() { return {HorizontalAlign::Center, VerticalAlign::Top}; }
  static TextAlignment Left() { return {HorizontalAlign::Left, VerticalAlign::Middle}; }
  static TextAlignment Center() { return {HorizontalAlign::Center, VerticalAlign::Middle}; }
  static TextAlignment Right() { return {HorizontalAlign::Right, VerticalAlign::Middle}; }
  bool operator==(const TextAlignment&) const = default;

  // 0, 0.5 or 1 across and down.
  float x() const { return horizontal == HorizontalAlign::Left ? 0.0f : horizontal == HorizontalAlign::Center ? 0.5f : 1.0f; }
  // Counts downward from the top edge, unlike the UI's anchors, where y = 1 is the top. A block 40
  // high placed by Middle in a box 100 high starts (100 - 40) * 0.5 = 30 below the top.
  float yFromTop() const { return vertical == VerticalAlign::Top ? 0.0f : vertical == VerticalAlign::Middle ? 0.5f : 1.0f; }
};

}  // namespace engine::ui
