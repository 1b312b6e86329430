#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using namespace engine::ui;

namespace {

TEST(LayoutGroups, VerticalGroupStacksChildrenAndGrowsToFit) {
  World world;
  Object* canvas = UIBuilder::Canvas(world, "Canvas");
  RectTransform* list = UIBuilder::Element(canvas, "List", RectSpec::At({0, 1}, {100, -100}, {300, 10}));
  auto* group = list->object()->AddComponent<VerticalLayoutGroup>();
  group->padding = {10, 10, 20, 20};
  group->spacing = 5;
  group->controlChildWidth = true;
  group->fitToContent = true;
  Image* rows[3];
  for (int i = 0; i < 3; ++i) rows[i] = UIBuilder::Panel(list->object(), "Row", RectSpec::At({0, 1}, {0, 0}, {50, 40}), Color::White());
  UIBuilder::Panel(list->object(), "Hidden", RectSpec::At({0, 1}, {0, 0}, {50, 40}), Color::White())->object()->SetActive(false);
  UISystem::Of(world).UpdateLayout();
  UISystem::Of(world).UpdateLayout();  // children settle in the second pass after the group resized
  EXPECT_FLOAT_EQ(list->size().y, 20 + 3 * 40 + 2 * 5 + 20);
  const float top = 1080 - 100;
  for (int i = 0; i < 3; ++i) {
    const Rect r = rows[i]->rectTransform()->ScreenRect();
    EXPECT_NEAR(r.max.y, top - 20 - i * 45.0f, 0.01f) << "row " << i;
    EXPECT_NEAR(r.min.x, 110, 0.01f);
    EXPECT_NEAR(r.width(), 280, 0.01f);
  }
}

// A row that shares its width keeps each child at most maxSharedSize wide: a wide row
// leaves the rest free at its end, a narrow one shares what it has.
TEST(LayoutGroups, ASharedRowKeepsChildrenWithinTheirMostSize) {
  for (const auto& [rowWidth, each] : {std::pair{1000.0f, 200.0f}, {400.0f, (400 - 2 * 10) / 3.0f}}) {
    World world;
    Object* canvas = UIBuilder::Canvas(world, "Canvas");
    RectTransform* row = UIBuilder::Element(canvas, "Row", RectSpec::At({0, 1}, {100, -100}, {rowWidth, 50}));
    auto* group = row->object()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->controlChildWidth = true;
    group->maxSharedSize = 200;
    Image* buttons[3];
    for (auto& b : buttons) b = UIBuilder::Panel(row->object(), "Button", RectSpec::At({0, 1}, {0, 0}, {300, 50}), Color::White());
    UISystem::Of(world).UpdateLayout();
    for (int i = 0; i < 3; ++i) {
      const Rect r = buttons[i]->rectTransform()->ScreenRect();
      EXPECT_NEAR(r.width(), each, 0.01f) << rowWidth << " button " << i;
      EXPECT_NEAR(r.min.x, 100 + i * (each + 10), 0.01f) << rowWidth << " button " << i;
    }
  }
}

TEST(LayoutGroups, GridFillsRowsFromTheTopLeft) {
  World world;
  Object* canvas = UIBuilder::Canvas(world, "Canvas");
  RectTransform* grid = UIBuilder::Element(canvas, "Grid", RectSpec::At({0, 1}, {0, 0}, {330, 400}));
  auto* g = grid->object()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->cellSpacing = {10, 10};
  EXPECT_EQ(g->ColumnsFor(320), 3);  // 3 cells and 2 gaps
  EXPECT_EQ(g->ColumnsFor(319), 2);
  Image* cells[4];
  for (auto& c : cells) c = UIBuilder::Panel(grid->object(), "Cell", RectSpec::At({0, 1}, {0, 0}, {1, 1}), Color::White());
  UISystem::Of(world).UpdateLayout();
  const Rect fourth = cells[3]->rectTransform()->ScreenRect();
  EXPECT_NEAR(fourth.min.x, 0, 0.01f);
  EXPECT_NEAR(fourth.max.y, 1080 - 60, 0.01f);
  EXPECT_NEAR(cells[2]->rectTransform()->ScreenRect().min.x, 220, 0.01f);
}

class ScrollTest : public UiFixture {
 protected:
  void SetUp() override {
    view = UIBuilder::ScrollView(canvas, "List", RectSpec::At({0, 0}, {100, 100}, {400, 316}), Color::White(), 0);
    for (int i = 0; i < 10; ++i) {
      Button* b = UIBuilder::TextButton(view->content->object(), "Row", RectSpec::At({0, 1}, {0, 0}, {100, 100}), "Row",
                                        Color::White());
      b->onClick.Subscribe([this] { ++clicks; });
    }
    Layout();
    Layout();
  }
  ScrollRect* view = nullptr;
  int clicks = 0;
};

TEST_F(ScrollTest, ContentStartsAtTheTopAndDragsWithinItsEnds) {
  // Viewport: 300 high (8 units of padding each side); content: 10 rows of 100.
  EXPECT_NEAR(view->content->size().y, 1000, 0.01f);
  EXPECT_NEAR(view->verticalNormalizedPosition(), 1, 1e-4f);
  ui().PointerDown(0, {300, 200});
  ui().PointerMove(0, {300, 250});
  ui().PointerMove(0, {300, 450});  // dragging up shows the rows below
  ui().PointerUp(0, {300, 450});
  EXPECT_NEAR(view->verticalNormalizedPosition(), 1 - 250.0f / 700.0f, 1e-3f);
  ui().PointerDown(0, {300, 200});
  ui().PointerMove(0, {300, 260});
  ui().PointerMove(0, {300, 2000});
  ui().PointerUp(0, {300, 2000});
  EXPECT_NEAR(view->verticalNormalizedPosition(), 0, 1e-4f);  // clamped at the bottom
  EXPECT_EQ(clicks, 0);  // a drag that began on a row does not click it
}

TEST_F(ScrollTest, WheelScrollsAndTapsStillClickRows) {
  ui().Scroll({300, 200}, {0, -2});
  EXPECT_LT(view->verticalNormalizedPosition(), 1);
  view->SetVerticalNormalizedPosition(1);
  EXPECT_TRUE(ui().Tap({150, 380}));  // the first row
  EXPECT_EQ(clicks, 1);
  // Rows below the viewport's edge are clipped: the point hits the scroll view's frame.
  EXPECT_EQ(ui().Raycast({150, 104}), view->GetComponent<Image>());
}

}  // namespace
