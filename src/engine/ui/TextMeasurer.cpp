/*
 * Estimates character widths as fractions of the font size, without loading a font.
 */
#include "engine/ui/TextMeasurer.h"

namespace engine::ui {

float EstimatedTextMeasurer::Advance(char32_t c, float fontSize, bool bold) const {
  float em = 0.55f;
  // Narrow and wide letters are tested before the letter ranges, which would otherwise claim them;
  // characters in no class keep 0.55. A bold 'M' at size 50 is 0.86 * 50 * 1.08 = 46.44 wide.
  if (c == ' ') em = 0.32f;
  else if (c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == '\'' || c == '|' || c == ':' || c == '!')
    em = 0.28f;
  else if (c == 'm' || c == 'w' || c == 'M' || c == 'W') em = 0.86f;
  else if (c >= '0' && c <= '9') em = 0.64f;
  else if (c >= 'A' && c <= 'Z') em = 0.68f;
  else if (c >= 'a' && c <= 'z') em = 0.56f;
  return em * fontSize * (bold ? 1.08f : 1.0f);
}

const EstimatedTextMeasurer& EstimatedTextMeasurer::Shared() {
  static const EstimatedTextMeasurer m;
  return m;
}

}  // namespace engine::ui
