#pragma once
#include <string>
#include <string_view>

namespace engine {

// Keys are named by text, so that the window front end hands over the names it gets from
// its toolkit and the engine stays free of it. Names compare without case, spaces, dashes
// or underscores, and a few common spellings mean the same key: "Left Shift", "LeftShift"
// and "LShift" are one key, as are "Left Ctrl", "LCtrl" and "Left Control".
class KeyNames {
 public:
  // The canonical form: lower case, no separators, aliases resolved ("leftshift").
  static std::string Normalise(std::string_view name);
};

}  // namespace engine
