/*
 * Checks how marked-up text is split into runs of one colour and weight. A table pairs each string
 * with the runs it must give, and one parameterised test parses them all over the same base
 * colour. Separate tests cover the base colour's alpha, parsing with markup switched off, and
 * stripping the tags altogether.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Matches neither tag colour, so a run that wrongly keeps or loses its tag's colour fails the
// comparison.
const Color kBase{0.2f, 0.3f, 0.4f, 1};
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

struct RunCase {
  const char* text;
  std::vector<TextRun> runs;
};

class RichTextRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(RichTextRuns, SplitsIntoColouredRuns) {
  const RunCase& c = GetParam();
  EXPECT_EQ(RichText::Parse(c.text, kBase), c.runs) << c.text;
}

// Colours nest like a stack: in the row with a, b, c and d, the first close goes back to green for
// c and the second to the base for d. Neighbours that end up alike join, so the size and italic
// row gives a single xy.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextRuns,
    ::testing::Values(
        RunCase{"plain", {{"plain", kBase}}},
        RunCase{"Profit : <color=\"green\">$1.50</color>", {{"Profit : ", kBase}, {"$1.50", kGreen}}},
        RunCase{"<color=red>-$2.00</color> left", {{"-$2.00", kRed}, {" left", kBase}}},
        RunCase{"<color=#FF0000>a</color><color=#00ff00>b</color>", {{"a", kRed}, {"b", kGreen}}},
        RunCase{"<color='green'>a<color=#F00>b</color>c</color>d",
                {{"a", kGreen}, {"b", kRed}, {"c", kGreen}, {"d", kBase}}},
        RunCase{"<#00FF00>go</color>", {{"go", kGreen}}},
        RunCase{"<color=#FF000080>half</color>", {{"half", {1, 0, 0, 128.0f / 255.0f}}}},
        RunCase{"<b>big</b> deal", {{"big", kBase, true}, {" deal", kBase}}},
        RunCase{"<size=120%>x</size><i>y</i>", {{"xy", kBase}}},
        // What is not a tag stays text.
        RunCase{"1 < 2 and <color=nope>x</color>", {{"1 < 2 and <color=nope>x", kBase}}},
        RunCase{"a <unknown> b", {{"a <unknown> b", kBase}}},
        RunCase{"open <color=red>to the end", {{"open ", kBase}, {"to the end", kRed}}},
        RunCase{"stray </color> close", {{"stray  close", kBase}}},
        RunCase{"<<color=red>x", {{"<", kBase}, {"x", kRed}}},
        RunCase{"no close <color=red", {{"no close <color=red", kBase}}}));

// Red has alpha 1 over an opaque base, so the 0.5 here can only come from the base colour.
TEST(RichText, TagAlphaFollowsTheTextsAlpha) {
  const auto runs = RichText::Parse("<color=red>x</color>", {1, 1, 1, 0.5f});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
}

TEST(RichText, RichTextOffKeepsTagsAsText) {
  const auto runs = RichText::Parse("<color=red>x</color>", kBase, false);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "<color=red>x</color>");
}

TEST(RichText, StripLeavesTheReadableText) {
  EXPECT_EQ(RichText::Strip("Total: <color=\"green\">$3.00</color>"), "Total: $3.00");
}

}  // namespace
