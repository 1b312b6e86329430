// The window front end's name, for the log line printed when a window opens.
namespace render {
const char* FrontEndName() { return "SDL2 + OpenGL"; }
}  // namespace render
