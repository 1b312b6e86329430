#pragma once
#include <cstddef>
#include <string_view>

// Name tables of the game's enumerations. Each enumeration header gives, next to its
// values, EnumCount (for range checks when reading save files), EnumName (for texts such
// as the storage kind shown on the ordering screen) and EnumFromName (so that authored
// catalogue files can name values instead of numbering them).
namespace game {

template <class E, size_t N>
const char* EnumNameOf(const char* const (&names)[N], E value) {
  const auto i = static_cast<long long>(value);
  return i >= 0 && i < static_cast<long long>(N) ? names[i] : "";
}

template <class E, size_t N>
bool EnumFromNameOf(const char* const (&names)[N], std::string_view text, E& out) {
  for (size_t i = 0; i < N; ++i)
    if (text == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

}  // namespace game

// Declares the three functions for an enumeration whose values run 0 .. N-1 with the
// names of `table`.
#define WS_ENUM_NAMES(Enum, table)                                                          \
  constexpr int EnumCount(Enum) { return static_cast<int>(std::size(table)); }              \
  inline const char* EnumName(Enum value) { return ::game::EnumNameOf(table, value); }       \
  inline bool EnumFromName(std::string_view text, Enum& out) { return ::game::EnumFromNameOf(table, text, out); }
