/*
 * Turns shadow quality levels into names and back, using one switch for both directions.
 */
#include "engine/scene/ShadowQuality.h"

namespace engine {

namespace {
// A new level must be added here too, or ParseShadowQuality never finds its name.
constexpr ShadowQuality kAll[] = {ShadowQuality::Off, ShadowQuality::Low, ShadowQuality::Medium, ShadowQuality::High};
}  // namespace

const char* ShadowQualityName(ShadowQuality quality) {
  switch (quality) {
    case ShadowQuality::Off: return "off";
    case ShadowQuality::Low: return "low";
    case ShadowQuality::Medium: return "medium";
    case ShadowQuality::High: return "high";
  }
  // Reached only by a value cast from outside the enum.
  return "medium";
}

bool ParseShadowQuality(std::string_view text, ShadowQuality& out) {
  for (ShadowQuality q : kAll)
    if (text == ShadowQualityName(q)) {
      out = q;
      return true;
    }
  return false;
}

}  // namespace engine
