#pragma once
#include <string>

namespace game::menu {

// The flag pictures of the languages, drawn from simple shapes: one per shipped language
// ("flag_en", "flag_de", "flag_fr"), and a plain grey card for a language without one.
class LanguageFlags {
 public:
  // Puts the flags into the sprite registry once (a later call finds them there).
  static void Register();
  // The sprite name of a language's flag.
  static std::string SpriteFor(const std::string& language);

  static constexpr const char* kUnknown = "flag_unknown";
};

}  // namespace game::menu
