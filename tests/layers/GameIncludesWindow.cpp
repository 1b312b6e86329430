// Compiled with the game's include folders: the window's system headers stop the build.
#include <SDL2/SDL.h>
#include <epoxy/gl.h>
