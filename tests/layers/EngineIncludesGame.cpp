// Compiled with the engine's include folders: a game header must not be found.
#include "store/MarketManager.h"
