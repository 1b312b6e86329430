#pragma once
#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

// A multicast event. Handlers may subscribe or unsubscribe (themselves or others) while
// the event is being raised: removed handlers are skipped, added ones run next time.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = int;

  Id Subscribe(Handler h) {
    const Id id = ++lastId_;
    handlers_.push_back({id, std::move(h)});
    return id;
  }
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
      Handler h = handlers_[i].fn;  // a copy: the handler may unsubscribe itself
      h(args...);
    }
    if (--depth_ == 0) Compact();
  }
  void Clear() {
    for (auto& e : handlers_) e.id = 0;
    if (depth_ == 0) Compact();
  }
  int count() const {
    return static_cast<int>(std::count_if(handlers_.begin(), handlers_.end(), [](auto& e) { return e.id != 0; }));
  }

 private:
  struct Entry {
    Id id;
    Handler fn;
  };
  void Compact() {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](auto& e) { return e.id == 0; }),
                    handlers_.end());
  }
  std::vector<Entry> handlers_;
  Id lastId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
