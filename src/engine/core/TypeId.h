#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

// A small number for each C++ type that asks for one, handed out in the order of first use
// (so it differs between runs and must never be saved). Lookups index tables with it
// instead of comparing type names.
using TypeId = uint32_t;

namespace detail {
TypeId NewTypeId();
}  // namespace detail

template <class T>
TypeId TypeIdOf() {
  if constexpr (!std::is_same_v<T, std::remove_cv_t<T>>) {
    return TypeIdOf<std::remove_cv_t<T>>();
  } else {
    static const TypeId id = detail::NewTypeId();
    return id;
  }
}

}  // namespace engine
