#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAlignment.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class TextMeasurer;

// A text in its element's rectangle, with rich-text colour tags.
// With auto-size on, the font size is the largest from fontSizeMin to fontSizeMax at which
// the text fits the rectangle; otherwise it is fontSize (and a long text overflows).
class Text : public ComponentT<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 36.0f;
  bool enableAutoSizing = false;
  float fontSizeMin = 12.0f;
  float fontSizeMax = 72.0f;
  TextAlignment alignment = TextAlignment::Center();
  bool richText = true;
  bool wordWrap = true;
  bool bold = false;

  void SetText(std::string t) { text = std::move(t); }
  // The coloured runs of the text as it reads now.
  const std::vector<TextRun>& Runs() const;
  // The text laid out in its rectangle (auto-sized when asked), as it would be drawn.
  const TextBlock& Layout(const TextMeasurer& measurer) const;
  // The size the text would take at `fontSize` with no wrap width.
  Vector2 PreferredSize(const TextMeasurer& measurer) const;

 private:
  // The player's text size (UISystem::textScale) for this text's world.
  float SizeScale() const;
  struct Cache {
    std::string text;
    Color color;
    bool richText = true, bold = false;
    std::vector<TextRun> runs;
    bool runsValid = false;
    // Layout key.
    const TextMeasurer* measurer = nullptr;
    Vector2 box{-1, -1};
    float fontSize = -1, minSize = -1, maxSize = -1;
    bool autoSize = false, wrap = true;
    float scale = 1;
    TextBlock block;
    bool blockValid = false;
  };
  mutable Cache cache_;
};

}  // namespace engine::ui
