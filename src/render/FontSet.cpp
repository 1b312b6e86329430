/*
 * Bakes one typeface into an ImGui atlas at fixed sizes and chooses among them for each request.
 * Load finds the files and fills fonts_; Pick searches that list, and Largest and Advance both go
 * through Pick, so text is measured with the face it returns. The atlas owns the ImFont objects
 * and must outlive their use here. It also has to be built between Load and the first Advance,
 * because glyph widths come from the built fonts.
 */
#include "render/FontSet.h"

#include <imgui.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Log.h"

namespace render {

namespace {

// Latin with its accents (the shipped languages), Latin Extended-A, punctuation, the euro.
const ImWchar kRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2010, 0x205E, 0x20AC, 0x20AC, 0x2190, 0x2193, 0x2713, 0x2718, 0};
constexpr float kRegularSizes[] = {14, 20, 28, 40, 56, 80, 112};
// Bold stops at 80: a bold request for 100 gets the bold 80 scaled up, not the regular 112.
constexpr float kBoldSizes[] = {20, 28, 40, 56, 80};

}  // namespace

std::string FontSet::FindFontFile(bool bold) {
  const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  std::vector<std::filesystem::path> dirs = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                             "/usr/share/fonts/TTF", "/usr/local/share/fonts",
                                             "/system/fonts"};
  if (const char* home = std::getenv("HOME")) dirs.push_back(std::filesystem::path(home) / ".local/share/fonts");
  // Goes to the front, so this folder wins over the usual ones.
  if (const char* env = std::getenv("WS_FONT_DIR")) dirs.insert(dirs.begin(), env);
  // With an error code, a folder that can't be read counts as a miss instead of throwing.
  std::error_code ec;
  for (const auto& d : dirs)
    if (std::filesystem::exists(d / name, ec)) return (d / name).string();
  // A deeper look under the shared fonts folder.
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    if (!std::filesystem::is_directory(root, ec)) continue;
    // On an error the iterator becomes the end iterator, which finishes the loop.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (!ec && it->path().filename() == name) return it->path().string();
  }
  return {};
}

bool FontSet::Load(ImFontAtlas& atlas) {
  path_ = FindFontFile(false);
  const std::string boldPath = FindFontFile(true);
  if (path_.empty()) {
    engine::Log::Warning("DejaVu Sans not found (install fonts-dejavu-core); using the built-in font");
    ImFont* f = atlas.AddFontDefault();
    // Listed as a regular face, so Pick returns it for every size, and for bold too once no bold
    // face is found.
    fonts_.push_back({13, false, f});
    return false;
  }
  for (float size : kRegularSizes) {
    ImFontConfig cfg;
    cfg.OversampleH = size <= 20 ? 2 : 1;
    cfg.OversampleV = 1;
    cfg.PixelSnapH = size > 20;
    // ImGui keeps the pointer to kRanges until the atlas is built, so the table must not be a
    // local.
    fonts_.push_back({size, false, atlas.AddFontFromFileTTF(path_.c_str(), size, &cfg, kRanges)});
  }
  // A missing bold file is no failure: Pick falls back to the regular faces.
  if (!boldPath.empty())
    for (float size : kBoldSizes) {
      ImFontConfig cfg;
      cfg.OversampleH = 1;
      cfg.OversampleV = 1;
      cfg.PixelSnapH = true;
      fonts_.push_back({size, true, atlas.AddFontFromFileTTF(boldPath.c_str(), size, &cfg, kRanges)});
    }
  return true;
}

ImFont* FontSet::Pick(float pixelSize, bool bold) const {
  ImFont* best = nullptr;
  float bestSize = 0;
  ImFont* largest = nullptr;
  float largestSize = 0;
  for (const Baked& b : fonts_) {
    if (b.bold != bold || !b.font) continue;
    // Half a pixel of tolerance avoids a jump for a rounding difference: 28.4 still takes the 28
    // face, 28.6 takes the 40.
    if (b.size >= pixelSize - 0.5f && (!best || b.size < bestSize)) best = b.font, bestSize = b.size;
    if (b.size > largestSize) largest = b.font, largestSize = b.size;
  }
  if (best) return best;
  if (largest) return largest;
  // Recurses once at most, since the second call asks for regular.
  return bold ? Pick(pixelSize, false) : (fonts_.empty() ? nullptr : fonts_.front().font);
}

// Larger than any baked size, so Pick ends at its largest regular face.
ImFont* FontSet::Largest() const { return Pick(1e6f, false); }

float FontSet::Advance(char32_t cp, float fontSize, bool bold) const {
  ImFont* f = Pick(fontSize, bold);
  if (!f) return fontSize * 0.55f;
  // ImWchar may be 16 bits wide, so code points above U+FFFF are measured as the replacement
  // character.
  const ImWchar c = cp <= 0xFFFF ? static_cast<ImWchar>(cp) : static_cast<ImWchar>(0xFFFD);
  // Scales the baked width: 21 px text uses the 28 face, where an advance of 14 becomes 10.5.
  return f->GetCharAdvance(c) * fontSize / f->FontSize;
}

}  // namespace render
