// Compiled with the engine's include folders: the engine's own headers are found.
#include "engine/core/World.h"
#include "engine/scene/RenderSettings.h"
