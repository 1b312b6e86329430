#pragma once
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/TypeId.h"

namespace engine {

// Answers "is this object a T?" from a table instead of a dynamic_cast each time. A cast
// that fails walks the whole class hierarchy comparing type names, and lookups by type
// (components of an object, handlers of a pointer event) fail far more often than they
// succeed. The answer depends only on the object's dynamic type and on T, so it is worked
// out once per pair and remembered; each thread keeps its own table.
class TypeCasts {
 public:
  // `slot` caches the dense number of obj's dynamic type (0 until first asked).
  template <class T, class Base>
  static T* As(Base* obj, uint32_t& slot) {
    if (!obj) return nullptr;
    if (!slot) slot = DynamicId(typeid(*obj));
    const TypeId asked = TypeIdOf<T>();
    switch (Lookup(slot, asked)) {
      case Answer::No:
        return nullptr;
      case Answer::Yes:
        // A base of the pointer's class: the dynamic type is known to be a T, so a static
        // cast is exact. An interface beside it still needs the cross-cast.
        if constexpr (std::is_base_of_v<std::remove_cv_t<Base>, std::remove_cv_t<T>>) return static_cast<T*>(obj);
        else return dynamic_cast<T*>(obj);
      case Answer::Unknown:
        break;
    }
    T* t = dynamic_cast<T*>(obj);
    Remember(slot, asked, t != nullptr);
    return t;
  }

 private:
  enum class Answer : uint8_t { Unknown, Yes, No };
  static uint32_t DynamicId(const std::type_info& type);
  static Answer Lookup(uint32_t dynamicId, TypeId asked);
  static void Remember(uint32_t dynamicId, TypeId asked, bool yes);
};

}  // namespace engine
