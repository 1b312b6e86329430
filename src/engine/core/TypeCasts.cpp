#include "engine/core/TypeCasts.h"

#include <atomic>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {
TypeId NewTypeId() {
  static std::atomic<TypeId> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

namespace {

// One row per dynamic type, one entry per asked type.
thread_local std::vector<std::vector<uint8_t>> t_answers;

}  // namespace

uint32_t TypeCasts::DynamicId(const std::type_info& type) {
  // Shared by every thread: a component may be made on one and looked up on another.
  static std::mutex mutex;
  static std::unordered_map<std::type_index, uint32_t> ids;
  std::lock_guard lock(mutex);
  auto [it, added] = ids.try_emplace(std::type_index(type), static_cast<uint32_t>(ids.size() + 1));
  return it->second;
}

TypeCasts::Answer TypeCasts::Lookup(uint32_t dynamicId, TypeId asked) {
  if (dynamicId >= t_answers.size()) return Answer::Unknown;
  const std::vector<uint8_t>& row = t_answers[dynamicId];
  return asked < row.size() ? static_cast<Answer>(row[asked]) : Answer::Unknown;
}

void TypeCasts::Remember(uint32_t dynamicId, TypeId asked, bool yes) {
  if (dynamicId >= t_answers.size()) t_answers.resize(dynamicId + 1);
  std::vector<uint8_t>& row = t_answers[dynamicId];
  if (asked >= row.size()) row.resize(asked + 1, static_cast<uint8_t>(Answer::Unknown));
  row[asked] = static_cast<uint8_t>(yes ? Answer::Yes : Answer::No);
}

}  // namespace engine
