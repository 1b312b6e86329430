#pragma once
#include <string>
#include <vector>

#include "engine/ui/TextMeasurer.h"

struct ImFont;
struct ImFontAtlas;

namespace render {

// The game's font (DejaVu Sans) baked at a ladder of pixel sizes, regular and bold; a
// text is drawn from the smallest baked size at least as large as it needs, so it is
// scaled down a little rather than blown up.
class FontSet : public engine::ui::TextMeasurer {
 public:
  // Adds the fonts to the atlas (before it is built). False when no font file was found:
  // the atlas then has ImGui's small built-in font only.
  bool Load(ImFontAtlas& atlas);
  ImFont* Pick(float pixelSize, bool bold = false) const;
  ImFont* Largest() const;
  const std::string& path() const { return path_; }

  float Advance(char32_t codePoint, float fontSize, bool bold) const override;
  float LineHeight(float fontSize) const override { return fontSize; }

  // Where DejaVu Sans (or a bold face) lives: the fontconfig folders and a few usual ones.
  static std::string FindFontFile(bool bold);

 private:
  struct Baked {
    float size;
    bool bold;
    ImFont* font;
  };
  std::vector<Baked> fonts_;
  std::string path_;
};

}  // namespace render
