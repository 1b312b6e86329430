// Compiled with the game's include folders: game and engine headers are found.
#include "content/GameScenes.h"
#include "engine/core/World.h"
#include "store/MarketManager.h"
