/*
 * Reads the product motion settings from a JSON file laid over the built-in values, then forces
 * each of the four into fixed ranges. A file that cannot be opened returns early with the built-in
 * values untouched.
 */
#include "data/ProductTweens.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace game {

namespace {

// Keeps a move visible and finite whatever the file says.
void Clamp(TweenData& t) {
  t.jumpPower = std::clamp(t.jumpPower, 0.0f, 2.0f);
  t.jumpCount = std::clamp(t.jumpCount, 1, 5);
  t.moveDuration = std::clamp(t.moveDuration, 0.05f, 3.0f);
  t.rotateDuration = std::clamp(t.rotateDuration, 0.0f, 3.0f);
}

}  // namespace

ProductTweens ProductTweens::Load(const std::filesystem::path& assetsFolder) {
  ProductTweens tweens;
  const std::filesystem::path file = assetsFolder / "tuning" / "tweens.json";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Warning("tweens: " + file.string() + " not found; built-in motion used");
    return tweens;
  }
  std::stringstream text;
  text << in.rdbuf();
  const engine::JsonReadReport report = engine::ApplyJsonRecord(text.str(), tweens);
  if (!report.ok()) engine::Log::Warning("tweens: " + report.error + "; built-in motion used");
  // Runs after a failed parse too, so whatever the read left behind is still bounded: a jumpCount
  // of 0 becomes 1, a moveDuration of 10 becomes 3.
  for (TweenData* t : {&tweens.rackTween, &tweens.customerTween, &tweens.counterTween, &tweens.scanTween}) Clamp(*t);
  return tweens;
}

}  // namespace game
