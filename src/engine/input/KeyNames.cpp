#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {
// Other spellings of the same key, already in compact lower case.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kAliases{{
    {"lshift", "leftshift"},
    {"rshift", "rightshift"},
    {"lctrl", "leftctrl"},
    {"rctrl", "rightctrl"},
    {"leftcontrol", "leftctrl"},
    {"rightcontrol", "rightctrl"},
    {"lalt", "leftalt"},
    {"ralt", "rightalt"},
    {"uparrow", "up"},
    {"downarrow", "down"},
    {"leftarrow", "left"},
    {"rightarrow", "right"},
    {"spacebar", "space"},
    {"esc", "escape"},
    {"enter", "return"},
    {"del", "delete"},
}};
}  // namespace

std::string KeyNames::Normalise(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c == ' ' || c == '_' || c == '-') continue;
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  // A name that is only separators ("-" or " ") is the key itself, not nothing.
  if (out.empty() && !name.empty()) out = std::string(1, name.front());
  for (auto& [alias, canonical] : kAliases)
    if (out == alias) return std::string(canonical);
  return out;
}

}  // namespace engine
