#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAlignment.h"

namespace engine::ui {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object (those with a RectTransform and not set to
// ignore layout) in a row, a column or a grid, every layout pass. The children are
// anchored to the top-left corner and keep their own sizes unless the group controls
// them. With fitToContent the group's own rectangle grows or shrinks along its axis to
// hold them (for the content of a scroll view).
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0;
  TextAlignment childAlignment = TextAlignment::TopLeft();
  bool controlChildWidth = false;   // children take the inner width (columns), or share it (rows)
  bool controlChildHeight = false;  // children take the inner height (rows), or share it (columns)
  // A shared size along the line is at most this (0: as large as the share): a row of
  // buttons fills a narrow bar and keeps its own width in a wide one.
  float maxSharedSize = 0;
  bool fitToContent = false;

  // Called by the layout pass with the group's own rectangle already placed.
  virtual void Arrange(RectTransform& self) = 0;

  // The size a child asks for: its own, or its layout element's preferred size.
  static Vector2 ChildSize(const RectTransform& child);
  // Puts a child's top-left corner at `topLeft` (from the group's top-left, y down)
  // with the given size.
  static void Place(RectTransform& child, const Vector2& topLeft, const Vector2& size);

 protected:
  std::vector<RectTransform*> Children() const;
};

// Children top to bottom.
class VerticalLayoutGroup : public ComponentT<VerticalLayoutGroup, LayoutGroup> {
 public:
  void Arrange(RectTransform& self) override;
};

// Children left to right.
class HorizontalLayoutGroup : public ComponentT<HorizontalLayoutGroup, LayoutGroup> {
 public:
  void Arrange(RectTransform& self) override;
};

// Children in cells of one size, row by row from the top-left.
class GridLayoutGroup : public ComponentT<GridLayoutGroup, LayoutGroup> {
 public:
  Vector2 cellSize{100, 100};
  Vector2 cellSpacing{0, 0};
  int fixedColumnCount = 0;  // 0: as many columns as fit the width
  void Arrange(RectTransform& self) override;
  int ColumnsFor(float innerWidth) const;
};

}  // namespace engine::ui
