// Compiled with the renderer's include folders: a game header must not be found.
#include "store/MarketManager.h"
