#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Green for good and red for bad, as outlines, rings and messages use them, made safe for
// players who cannot tell red from green: with the safe mode on, a clearly green colour shows
// as blue and a clearly red one as orange (their alpha kept); every other colour is left as
// it is. Without the mode the colour is unchanged.
struct SignalColours {
  static constexpr Color kSafeGood{0.25f, 0.6f, 1.0f, 1};
  static constexpr Color kSafeBad{1.0f, 0.56f, 0.0f, 1};

  static bool IsGood(const Color& c) { return c.g >= 0.5f && c.g > c.r + 0.25f && c.g > c.b + 0.25f; }
  static bool IsBad(const Color& c) { return c.r >= 0.5f && c.r > c.g + 0.35f && c.r > c.b + 0.35f; }

  static Color ForDisplay(const Color& c, bool colourBlindSafe) {
    if (!colourBlindSafe) return c;
    if (IsGood(c)) return {kSafeGood.r, kSafeGood.g, kSafeGood.b, c.a};
    if (IsBad(c)) return {kSafeBad.r, kSafeBad.g, kSafeBad.b, c.a};
    return c;
  }
  // The symbol that says good or bad without the colour: a tick, a cross, or nothing.
  static std::string Symbol(const Color& c) {
    if (IsGood(c)) return "\u2714";
    if (IsBad(c)) return "\u2718";
    return {};
  }
};

}  // namespace engine
