// Compiled with the renderer's include folders: renderer, engine and window headers are found.
#include <SDL2/SDL.h>

#include "engine/core/World.h"
#include "render/Window.h"
