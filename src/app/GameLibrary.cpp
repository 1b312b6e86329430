// The game library's version text, shown by both programs' --version.
namespace game {
const char* GameVersion() { return "0.1.0"; }
}  // namespace game
