// Compiled with the engine's include folders: a renderer header must not be found.
#include "render/Window.h"
