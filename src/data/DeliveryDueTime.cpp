/*
 * Converts due times to text and back.
 */
#include "data/DeliveryDueTime.h"

#include "engine/platform/CultureInfo.h"

namespace game {

std::string DeliveryDueTime::Format(const engine::DateTime& due) {
  return due.ToString(engine::CultureInfo::Invariant());
}

std::optional<engine::DateTime> DeliveryDueTime::Parse(std::string_view text) {
  auto local = engine::DateTime::Parse(text, engine::CultureInfo::Current());
  auto invariant = engine::DateTime::Parse(text, engine::CultureInfo::Invariant());
  if (local && invariant) return *invariant < *local ? invariant : local;
  // At most one culture could read the text, so the result is that reading, or empty when neither
  // could.
  return local ? local : invariant;
}

}  // namespace game
