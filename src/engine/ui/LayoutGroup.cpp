/*
 * Lays out a group's children: Children picks those that take part, then Line (rows and columns)
 * or the grid's own Arrange works out sizes and offsets and hands each child to Place. Offsets run
 * from the group's top-left corner with y down, and Place turns them into y-up anchored positions.
 * With fitToContent the group is resized before the children are aligned, so they are aligned in
 * its new size.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform()->children()) {
    Object* o = t->object();
    if (!o->activeSelf() || o->destroyed()) continue;
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) continue;
    // A disabled layout element is passed over here as it is in ChildSize, so its child is laid
    // out at its own size.
    if (auto* le = o->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

Vector2 LayoutGroup::ChildSize(const RectTransform& child) {
  Vector2 s = child.size();
  if (auto* le = child.GetComponent<LayoutElement>(); le && le->enabled()) {
    if (le->preferredWidth >= 0) s.x = le->preferredWidth;
    if (le->preferredHeight >= 0) s.y = le->preferredHeight;
  }
  return s;
}

void LayoutGroup::Place(RectTransform& child, const Vector2& topLeft, const Vector2& size) {
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  const Vector2 pivot = child.pivot;
  // The anchored position places the pivot, not the corner: a 100 by 40 child with its pivot at
  // 0.5, 0.5 and topLeft 10, 20 goes to 60, -40.
  child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

namespace {

// Sizes, then offsets along the main axis (axis 1 = down a column, 0 = along a row).
void Line(LayoutGroup& g, RectTransform& self, const std::vector<RectTransform*>& kids, int axis, bool controlCross,
          bool controlMain) {
  const int cross = 1 - axis;
  const Vector2 pad0{g.padding.left, g.padding.top};
  const Vector2 padSum{g.padding.left + g.padding.right, g.padding.top + g.padding.bottom};
  std::vector<Vector2> sizes;
  float total = 0;
  for (RectTransform* k : kids) sizes.push_back(LayoutGroup::ChildSize(*k));
  Vector2 inner = self.size() - padSum;
  if (controlMain && !kids.empty()) {
    // Gaps come off before sharing: 320 inside with three children and spacing 10 gives (320 - 20)
    // / 3 = 100 each. A maxSharedSize of 80 would leave 60 over for the alignment to distribute.
    float each = (inner[axis] - g.spacing * static_cast<float>(kids.size() - 1)) / static_cast<float>(kids.size());
    if (g.maxSharedSize > 0) each = std::min(each, g.maxSharedSize);
    for (Vector2& s : sizes) s[axis] = std::max(0.0f, each);
  }
  for (Vector2& s : sizes) {
    if (controlCross) s[cross] = std::max(0.0f, inner[cross]);
    total += s[axis];
  }
  if (!kids.empty()) total += g.spacing * static_cast<float>(kids.size() - 1);
  if (g.fitToContent) {
    self.SetSizeWithCurrentAnchors(axis, total + padSum[axis]);
    // Read again because the resize changed it; the slack along the line is now about zero, so the
    // children start at the padding.
    inner = self.size() - padSum;
  }
  const float alignMain = axis == 1 ? g.childAlignment.yFromTop() : g.childAlignment.x();
  const float alignCross = axis == 1 ? g.childAlignment.x() : g.childAlignment.yFromTop();
  // When the children are longer than the inner size the slack is negative, and any alignment
  // fraction above 0 starts them before the padding.
  float at = pad0[axis] + (inner[axis] - total) * alignMain;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vector2 topLeft;
    topLeft[axis] = at;
    topLeft[cross] = pad0[cross] + (inner[cross] - sizes[i][cross]) * alignCross;
    LayoutGroup::Place(*kids[i], topLeft, sizes[i]);
    at += sizes[i][axis] + g.spacing;
  }
}

}  // namespace

void VerticalLayoutGroup::Arrange(RectTransform& self) {
  Line(*this, self, Children(), 1, controlChildWidth, controlChildHeight);
}

void HorizontalLayoutGroup::Arrange(RectTransform& self) {
  Line(*this, self, Children(), 0, controlChildHeight, controlChildWidth);
}

int GridLayoutGroup::ColumnsFor(float innerWidth) const {
  if (fixedColumnCount > 0) return fixedColumnCount;
  const float step = cellSize.x + cellSpacing.x;
  if (step <= 0) return 1;
  // N columns need only N - 1 gaps, so one spacing is added to the width: cells of 100 with
  // spacing 10 in 320 give 330 / 110 = 3. The small extra keeps rounding from losing a column that
  // just fits, and the minimum of 1 keeps Arrange from dividing by zero.
  return std::max(1, static_cast<int>(std::floor((innerWidth + cellSpacing.x + 1e-3f) / step)));
}

void GridLayoutGroup::Arrange(RectTransform& self) {
  const std::vector<RectTransform*> kids = Children();
  const Vector2 padSum{padding.left + padding.right, padding.top + padding.bottom};
  Vector2 inner = self.size() - padSum;
  const int cols = ColumnsFor(inner.x);
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = kids.empty() ? 0 : (static_cast<int>(kids.size()) + cols - 1) / cols;
  const int usedCols = std::min<int>(cols, static_cast<int>(kids.size()));
  const Vector2 used{static_cast<float>(usedCols) * cellSize.x + static_cast<float>(std::max(0, usedCols - 1)) * cellSpacing.x,
                     static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * cellSpacing.y};
  if (fitToContent) {
    // Only the height changes, so the column count taken from the width still holds.
    self.SetSizeWithCurrentAnchors(1, used.y + padSum.y);
    inner = self.size() - padSum;
  }
  const Vector2 start{padding.left + (inner.x - used.x) * childAlignment.x(),
                      padding.top + (inner.y - used.y) * childAlignment.yFromTop()};
  for (size_t i = 0; i < kids.size(); ++i) {
    const int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
    Place(*kids[i], start + Vector2(static_cast<float>(c) * (cellSize.x + cellSpacing.x), static_cast<float>(r) * (cellSize.y + cellSpacing.y)), cellSize);
  }
}

}  // namespace engine::ui
