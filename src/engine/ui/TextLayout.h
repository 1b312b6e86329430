#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

class TextMeasurer;

// A piece of one line in one colour, starting `x` from the line's left end.
struct TextPiece {
  std::string text;
  Color color;
  bool bold = false;
  float x = 0;
  float width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;
};

// Runs broken into lines at a font size.
struct TextBlock {
  std::vector<TextLine> lines;
  float fontSize = 0;
  float lineHeight = 0;
  Vector2 size{0, 0};       // widest line, all lines
  bool wordsFit = true;     // no single word was wider than the wrap width

  float height() const { return size.y; }
};

// Lays out rich-text runs: breaks lines at "\n" and, with a wrap width above 0, between
// words (a word wider than the width is broken between characters).
class TextLayout {
 public:
  static TextBlock Layout(const std::vector<TextRun>& runs, float fontSize, float wrapWidth,
                          const TextMeasurer& measurer);
  // The largest font size from `minSize` to `maxSize` (in steps of 0.5) at which the text
  // fits `box` without breaking a word; `minSize` when none fits.
  static float FitFontSize(const std::vector<TextRun>& runs, const Vector2& box, float minSize, float maxSize,
                           bool wrap, const TextMeasurer& measurer);
};

}  // namespace engine::ui
