#pragma once
#include <string>

namespace engine {

// Globally unique identifiers for placed furniture and boxes.
class Guid {
 public:
  // A random version-4 GUID in lower-case "8-4-4-4-12" hex form. Thread-safe.
  static std::string NewText();
};

}  // namespace engine
