#pragma once
#include <string_view>

namespace engine {

// How the sun's shadows are drawn: not at all, or with a larger shadow map and softer edges
// at each step up. Medium is the look the game is tuned for; Low suits slow phones.
enum class ShadowQuality { Off, Low, Medium, High };

// "off", "low", "medium" or "high".
const char* ShadowQualityName(ShadowQuality quality);
// Reads a name as ShadowQualityName writes it; false for anything else.
bool ParseShadowQuality(std::string_view text, ShadowQuality& out);

}  // namespace engine
