#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace game {

// The due time of a pending delivery as text. Written in the invariant culture's general
// form so that a save made under one device culture loads under any other. Files written
// by earlier versions hold the device culture's form, so reading tries the current
// culture first and then the invariant one.
class DeliveryDueTime {
 public:
  static std::string Format(const engine::DateTime& due);
  // When both cultures read the text and disagree (a day-first culture reading an
  // invariant "03/04/2026 ..."), the earlier reading wins: a delivery may then come
  // early, but never waits days longer than it should.
  static std::optional<engine::DateTime> Parse(std::string_view text);
};

}  // namespace game
