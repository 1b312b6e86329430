#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Anchored.h"

namespace engine {

// A multicast event. Handlers may subscribe or unsubscribe (themselves or others) while
// the event is being raised: removed handlers are skipped, added ones run next time.
//
// A handler given an owner (an object or component) goes with it: from the moment the
// owner is destroyed (even before the end of that frame) the handler no longer runs, also
// when the owner goes in the middle of raising the event:
//
//   button->onClick.Subscribe(this, [this] { OnClickBuyCart(); });
//
// A copy of an event starts with no handlers. Handlers capture what they act on (a
// template's components, a panel's state); a copied button runs what its copy binds.

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = int;

  Event() = default;
  // Ids go on counting from the original's, so that an id kept from it never matches.
  Event(const Event& other) : lastId_(other.lastId_) {}
  // The handlers stay with this event: they were bound to it, not to the value assigned.
  Event& operator=(const Event& other) {
    lastId_ = std::max(lastId_, other.lastId_);
    return *this;
  }
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  Id Subscribe(Handler h) { return Add(nullptr, std::move(h)); }
  // The handler runs only while `owner` is alive and not being destroyed.
  Id Subscribe(const Anchored* owner, Handler h) { return Add(owner, std::move(h)); }
  void Unsubscribe(Id id) {
    for (auto& e : handlers_)
      if (e.id == id) e.id = 0;
    if (depth_ == 0) Compact();
  }
  void Invoke(Args... args) {
    ++depth_;
    const size_t n = handlers_.size();
    for (size_t i = 0; i < n; ++i) {
      if (handlers_[i].id == 0) continue;
      if (!OwnerAlive(handlers_[i])) {
        handlers_[i].id = 0;
        continue;
      }
      Handler h = handlers_[i].fn;  // a copy: the handler may unsubscribe itself
      h(args...);
    }
    if (--depth_ == 0) Compact();
  }
  void Clear() {
    for (auto& e : handlers_) e.id = 0;
    if (depth_ == 0) Compact();
  }
  // Handlers that would run now.
  int count() const {
    return static_cast<int>(
        std::count_if(handlers_.begin(), handlers_.end(), [](auto& e) { return e.id != 0 && OwnerAlive(e); }));
  }

 private:
  struct Entry {
    Id id;
    Handler fn;
    std::shared_ptr<Anchor> owner;  // null: the handler has no owner
  };
  static bool OwnerAlive(const Entry& e) {
    return !e.owner || (e.owner->alive && e.owner->owner && !e.owner->owner->BeingDestroyed());
  }
  Id Add(const Anchored* owner, Handler h) {
    // Handlers of owners that went are dropped here too, so that an event raised rarely
    // does not keep growing while its subscribers come and go.
    if (depth_ == 0) Compact();
    const Id id = ++lastId_;
    handlers_.push_back({id, std::move(h), owner ? owner->anchor() : nullptr});
    return id;
  }
  void Compact() {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [](auto& e) { return e.id == 0 || !OwnerAlive(e); }),
                    handlers_.end());
  }
  std::vector<Entry> handlers_;
  Id lastId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
