#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

// A stretch of text drawn in one colour and weight.
struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

// The rich-text tags of the game's texts: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>,
// <color=red> and the quoted forms <color="red">, <#RRGGBB>, closed by </color>; <b> and
// </b>. Size, italic, underline and strike tags are accepted and dropped. Anything else
// in angle brackets is ordinary text, as is every tag when rich text is off.
class RichText {
 public:
  // Splits `text` into runs; text outside any colour tag takes `baseColor`. A tag's alpha
  // is multiplied by the base alpha so that fading a text fades its coloured parts too.
  static std::vector<TextRun> Parse(std::string_view text, const Color& baseColor, bool richText = true);
  // The text without its tags.
  static std::string Strip(std::string_view text);
  // "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or one of black, blue, green, orange, purple,
  // red, white, yellow, grey, cyan, magenta (any case, optionally in quotes).
  static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine::ui
