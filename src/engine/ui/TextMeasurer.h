#pragma once

namespace engine::ui {

// Widths of characters at a font size, so that texts can be wrapped and auto-sized.
// The window front end measures with the font it draws; headless runs use the estimate
// below, close to the game's font.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual float Advance(char32_t codePoint, float fontSize, bool bold) const = 0;
  // Distance from one line's top to the next line's top.
  virtual float LineHeight(float fontSize) const = 0;
};

// Character widths of a proportional sans-serif font, by character class.
class EstimatedTextMeasurer : public TextMeasurer {
 public:
  float Advance(char32_t codePoint, float fontSize, bool bold) const override;
  float LineHeight(float fontSize) const override { return fontSize * 1.17f; }
  static const EstimatedTextMeasurer& Shared();
};

}  // namespace engine::ui
