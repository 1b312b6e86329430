// Compiled with the engine's include folders: a predicate that owns a string, named before it
// is awaited, and one that captures only a pointer, written in place.
#include <string>

#include "engine/core/Routine.h"

engine::Routine WaitForShelf(const std::string* shelf) {
  std::string wanted = "carrots";
  auto stocked = [wanted, shelf] { return *shelf == wanted; };
  co_await engine::WaitUntil(stocked);
  co_await engine::WaitWhile([shelf] { return shelf->empty(); });
}
