// Compiled with the engine's include folders: a predicate that owns a string, made inside the
// co_await expression, which g++ 12 destroys twice. The engine must refuse it.
#include <string>

#include "engine/core/Routine.h"

engine::Routine WaitForShelf(const std::string* shelf) {
  std::string wanted = "carrots";
  co_await engine::WaitUntil([wanted, shelf] { return *shelf == wanted; });
}
