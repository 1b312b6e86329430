#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Anchored.h"

namespace engine {

// Type-erased view of a Ref, used when a copied object tree remaps its references.
class RefBase {
 public:
  virtual ~RefBase() = default;
  virtual Anchored* target() const = 0;
  virtual void retarget(Anchored* newTarget) = 0;
};

// A reference to an object, transform, component or interface of a component.
// It reads as empty once its target has been destroyed.
template <class T>
class Ref final : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Set(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Set(other.get());
  }
  Ref(const Ref& other) = default;
  Ref& operator=(const Ref& other) = default;
  Ref& operator=(T* p) {
    Set(p);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    anchor_.reset();
    ptr_ = nullptr;
    return *this;
  }

  T* get() const { return (anchor_ && anchor_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

  Anchored* target() const override { return (anchor_ && anchor_->alive) ? anchor_->owner : nullptr; }
  void retarget(Anchored* newTarget) override {
    if constexpr (std::is_polymorphic_v<T>) {
      Set(newTarget ? dynamic_cast<T*>(newTarget) : nullptr);
    } else {
      Set(static_cast<T*>(newTarget));
    }
  }

 private:
  void Set(T* p) {
    ptr_ = p;
    anchor_.reset();
    if (!p) return;
    if constexpr (std::is_base_of_v<Anchored, T>) {
      anchor_ = static_cast<const Anchored*>(p)->anchor();
    } else {
      auto* a = dynamic_cast<Anchored*>(p);
      if (a) anchor_ = a->anchor();
      else ptr_ = nullptr;
    }
  }

  std::shared_ptr<Anchor> anchor_;
  T* ptr_ = nullptr;
};

// Handed to Component::VisitRefs: every Ref field of a component is shown to it so that
// copies of an object tree can point at the copies instead of the originals.
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  virtual void Visit(RefBase& ref) = 0;

  template <class T>
  RefVisitor& operator()(Ref<T>& ref) {
    Visit(ref);
    return *this;
  }
  template <class T>
  RefVisitor& operator()(std::vector<Ref<T>>& refs) {
    for (auto& r : refs) Visit(r);
    return *this;
  }
};

}  // namespace engine
