/*
 * Breaks styled runs into lines at one font size, and searches for the largest size at which the
 * result fits a box. The runs are first flattened into characters that remember their run, so a
 * word may cross a colour change without being split there. Layout then fills lines word by word,
 * and LineBuilder regroups the characters into pieces of one style. FitFontSize does a full layout
 * for each size it tries, so fitting and drawing follow the same breaking rules.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

// One character with its style, the unit the line breaker works on.
struct Glyph {
  std::string bytes;
  char32_t cp;
  float advance;
  size_t run;
};

std::vector<Glyph> Glyphs(const std::vector<TextRun>& runs, float size, const TextMeasurer& m) {
  std::vector<Glyph> out;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& t = runs[r].text;
    size_t i = 0;
    while (i < t.size()) {
      const size_t start = i;
      const char32_t cp = NextCodePoint(t, i);
      // Dropping the carriage return makes "\r\n" break a line once and keeps it from taking
      // width.
      if (cp == '\r') continue;
      const float adv = cp == '\n' ? 0.0f : m.Advance(cp, size, runs[r].bold);
      out.push_back({t.substr(start, i - start), cp, adv, r});
    }
  }
  return out;
}

class LineBuilder {
 public:
  LineBuilder(const std::vector<TextRun>& runs, TextBlock& block) : runs_(runs), block_(block) {}

  // Opens a new piece when the line has none yet or the run changes; the piece's x is the line's
  // width so far.
  void Add(const std::vector<Glyph>& g, size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
      TextLine& line = Current();
      const TextRun& run = runs_[g[k].run];
      if (line.pieces.empty() || lastRun_ != g[k].run) {
        line.pieces.push_back({"", run.color, run.bold, line.width, 0});
        lastRun_ = g[k].run;
      }
      line.pieces.back().text += g[k].bytes;
      line.pieces.back().width += g[k].advance;
      line.width += g[k].advance;
    }
  }
  // Current comes first so that a leading newline leaves an empty first line: the text "\n" gives
  // two lines. Resetting lastRun_ to SIZE_MAX matches no run index.
  void Break() {
    Current();
    block_.lines.emplace_back();
    lastRun_ = SIZE_MAX;
  }
  float width() { return Current().width; }
  bool empty() { return Current().pieces.empty(); }

 private:
  TextLine& Current() {
    if (block_.lines.empty()) block_.lines.emplace_back();
    return block_.lines.back();
  }
  const std::vector<TextRun>& runs_;
  TextBlock& block_;
  size_t lastRun_ = SIZE_MAX;
};

}  // namespace

TextBlock TextLayout::Layout(const std::vector<TextRun>& runs, float fontSize, float wrapWidth,
                             const TextMeasurer& m) {
  TextBlock block;
  block.fontSize = fontSize;
  block.lineHeight = m.LineHeight(fontSize);
  const std::vector<Glyph> g = Glyphs(runs, fontSize, m);
  LineBuilder lines(runs, block);
  const bool wrap = wrapWidth > 0;
  size_t i = 0;
  while (i < g.size()) {
    if (g[i].cp == '\n') {
      lines.Break();
      ++i;
      continue;
    }
    // A word with the spaces after it.
    size_t end = i;
    float wordWidth = 0;
    while (end < g.size() && g[end].cp != ' ' && g[end].cp != '\n') wordWidth += g[end++].advance;
    size_t spacesEnd = end;
    while (spacesEnd < g.size() && g[spacesEnd].cp == ' ') ++spacesEnd;
    if (wrap && !lines.empty() && lines.width() + wordWidth > wrapWidth + 1e-3f) lines.Break();
    if (wrap && wordWidth > wrapWidth + 1e-3f) {
      // Tells FitFontSize to reject this size, even if the broken word would fit the box.
      block.wordsFit = false;
      // Break the word between characters.
      for (size_t k = i; k < end; ++k) {
        // An empty line takes its character whatever the width, so a box narrower than one
        // character still gets one per line instead of looping on breaks.
        if (!lines.empty() && lines.width() + g[k].advance > wrapWidth + 1e-3f) lines.Break();
        lines.Add(g, k, k + 1);
      }
    } else {
      lines.Add(g, i, end);
    }
    lines.Add(g, end, spacesEnd);
    i = spacesEnd;
  }
  for (TextLine& line : block.lines) {
    // Spaces that end a line take no room, so aligned lines line up on their letters.
    if (!line.pieces.empty()) {
      const TextPiece& p = line.pieces.back();
      size_t n = p.text.size();
      while (n > 0 && p.text[n - 1] == ' ') --n;
      // A space is one byte in UTF-8, so the difference in bytes is the number of spaces.
      line.width -= m.Advance(' ', fontSize, p.bold) * static_cast<float>(p.text.size() - n);
    }
    block.size.x = std::max(block.size.x, line.width);
  }
  block.size.y = block.lineHeight * static_cast<float>(std::max<size_t>(1, block.lines.size()));
  // An empty text has no lines and takes no height, while a text of one newline takes two line
  // heights.
  if (block.lines.empty()) block.size.y = 0;
  return block;
}

float TextLayout::FitFontSize(const std::vector<TextRun>& runs, const Vector2& box, float minSize, float maxSize,
                              bool wrap, const TextMeasurer& m) {
  // Raises the limits where needed, so that the size is at least 1 and the range is never
  // negative.
  minSize = std::max(1.0f, minSize);
  maxSize = std::max(minSize, maxSize);
  auto fits = [&](float size) {
    const TextBlock b = Layout(runs, size, wrap ? box.x : 0.0f, m);
    return b.wordsFit && b.size.x <= box.x + 0.01f && b.size.y <= box.y + 0.01f;
  };
  // The maximum is tried by itself because half steps from the minimum may miss it: from 12 to
  // 12.7 the last step is 12.5.
  if (fits(maxSize)) return maxSize;
  // Sizes in half steps; the fit only gets easier as the size shrinks.
  int lo = 0, hi = static_cast<int>(std::floor((maxSize - minSize) * 2.0f));
  if (!fits(minSize)) return minSize;
  // The size at lo is known to fit, since the minimum was tested above. Rounding mid up keeps the
  // loop moving when hi is lo + 1. From 12 to 16, hi is 8 and the first try is step 4, size 14; if
  // that fits, step 6, size 15, is next.
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (fits(minSize + static_cast<float>(mid) * 0.5f)) lo = mid;
    else hi = mid - 1;
  }
  return minSize + static_cast<float>(lo) * 0.5f;
}

}  // namespace engine::ui
