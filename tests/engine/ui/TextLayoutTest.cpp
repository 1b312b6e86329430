/*
 * Checks how parsed text is broken into lines, measured and fitted to a box. Most tests parse a
 * string into runs and lay them out with a measurer simple enough for widths to be worked out by
 * hand. The last one goes through a label on a canvas, whose own layout call takes the same
 * measurer.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasurer.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Every character is exactly half the font size wide: widths are easy to work out.
class HalfEm : public TextMeasurer {
 public:
  // Ignores which character it gets, so a line's width is its character count times half the size.
  float Advance(char32_t, float size, bool) const override { return size * 0.5f; }
  float LineHeight(float size) const override { return size; }
};

// Joins a line's pieces, so its wording can be compared whatever the colour changes split it into.
std::string LineText(const TextLine& l) {
  std::string s;
  for (const TextPiece& p : l.pieces) s += p.text;
  return s;
}

TEST(TextLayout, WrapsBetweenWordsAndKeepsRunsColoured) {
  const HalfEm m;
  // 10 px a character at size 20: 8 characters fit a 80 px line.
  const auto runs = RichText::Parse("buy <color=red>two</color> cans now", Color::White());
  const TextBlock b = TextLayout::Layout(runs, 20, 80, m);
  ASSERT_EQ(b.lines.size(), 2u);
  EXPECT_EQ(LineText(b.lines[0]), "buy two ");
  EXPECT_EQ(LineText(b.lines[1]), "cans now");
  // The pieces are the text before the tag, the coloured word and the space after it. The word
  // starts after four characters, at 4 * 10 = 40.
  ASSERT_EQ(b.lines[0].pieces.size(), 3u);
  EXPECT_EQ(b.lines[0].pieces[1].text, "two");
  EXPECT_EQ(b.lines[0].pieces[1].color, Color::Red());
  EXPECT_FLOAT_EQ(b.lines[0].pieces[1].x, 40);
  // Trailing spaces take no room.
  EXPECT_FLOAT_EQ(b.lines[0].width, 70);
  EXPECT_FLOAT_EQ(b.size.y, 40);
}

TEST(TextLayout, LongWordBreaksBetweenCharactersAndIsReported) {
  const HalfEm m;
  // A 40 px line holds four characters, so ten letters split 4, 4 and 2.
  const TextBlock b = TextLayout::Layout(RichText::Parse("abcdefghij", Color::White()), 20, 40, m);
  ASSERT_EQ(b.lines.size(), 3u);
  EXPECT_EQ(LineText(b.lines[0]), "abcd");
  EXPECT_EQ(LineText(b.lines[2]), "ij");
  EXPECT_FALSE(b.wordsFit);
}

TEST(TextLayout, NewlinesBreakLinesAndMultiByteCharactersStayWhole) {
  const HalfEm m;
  // A width of 0 sets no limit, so only the newline breaks the text.
  const TextBlock b = TextLayout::Layout(RichText::Parse("Käse\nPreis", Color::White()), 10, 0, m);
  ASSERT_EQ(b.lines.size(), 2u);
  EXPECT_EQ(LineText(b.lines[0]), "Käse");
  EXPECT_FLOAT_EQ(b.lines[0].width, 20);  // four characters, not five bytes
}

TEST(TextLayout, AutoSizePicksTheLargestSizeThatFits) {
  const HalfEm m;
  const auto runs = RichText::Parse("$1,234.50", Color::White());  // 9 characters
  struct Case {
    Vector2 box;
    float expected;
  };
  // One line of 9 characters at size s is 4.5 s wide and s high.
  for (const Case& c : {Case{{450, 100}, 45}, Case{{90, 100}, 20}, Case{{1000, 30}, 30}, Case{{10, 10}, 12}}) {
    // 450 x 100 would allow size 100 but stops at the maximum, 45. 90 / 4.5 gives 20, and a height
    // of 30 gives 30. 10 x 10 would need about 2.2, so the minimum, 12, is returned although the
    // text overflows.
    EXPECT_FLOAT_EQ(TextLayout::FitFontSize(runs, c.box, 12, 45, false, m), c.expected)
        << c.box.x << " x " << c.box.y;
  }
}

TEST(TextLayout, AutoSizedTextShrinksWhenItsTextGrows) {
  World world;
  Object* canvas = UIBuilder::Canvas(world, "Canvas");
  auto* t = UIBuilder::Label(canvas, "Total", RectSpec::At({0.5f, 0.5f}, {0, 0}, {200, 60}), "$5", 45);
  t->enableAutoSizing = true;
  t->fontSizeMin = 10;
  t->fontSizeMax = 45;
  UISystem::Of(world).UpdateLayout();
  const HalfEm m;
  EXPECT_FLOAT_EQ(t->Layout(m).fontSize, 45);
  // Fourteen characters at size 45 would be 14 * 22.5 = 315 wide on one line, too much for the 200
  // wide box.
  t->text = "$12,345,678.90";
  EXPECT_LT(t->Layout(m).fontSize, 45);
  EXPECT_LE(t->Layout(m).size.x, 200.5f);
}

}  // namespace
