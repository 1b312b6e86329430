/*
 * Finds the settings through the current world and maps named sky values onto fields; names other
 * than "_Exposure" are ignored on writing and read as 0.
 */
#include "engine/scene/RenderSettings.h"

#include <cstring>

#include "engine/core/World.h"

namespace engine {

RenderSettings& RenderSettings::Current() { return World::Get().System<RenderSettings>(); }

void RenderSettings::SetFloat(const char* name, float value) {
  if (std::strcmp(name, "_Exposure") == 0) exposure = value;
}

float RenderSettings::GetFloat(const char* name) const {
  return std::strcmp(name, "_Exposure") == 0 ? exposure : 0.0f;
}

}  // namespace engine
