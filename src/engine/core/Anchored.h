#pragma once
#include <memory>

namespace engine {

class Anchored;

// Shared by an object (or component) and every reference to it: references read
// `alive` so that none of them ever dangles once the target is gone.
struct Anchor {
  Anchored* owner = nullptr;
  bool alive = true;
};

// Base of everything a Ref can point at: objects, transforms and components.
class Anchored {
 public:
  Anchored() : anchor_(std::make_shared<Anchor>(Anchor{this, true})) {}
  Anchored(const Anchored&) : Anchored() {}
  Anchored& operator=(const Anchored&) { return *this; }
  virtual ~Anchored() { anchor_->alive = false; anchor_->owner = nullptr; }

  const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

  // Called when the target is destroyed; references read as empty from then on.
  void KillAnchor() { anchor_->alive = false; }
  // Destroyed this frame and freed at its end: what hangs on it (event handlers) stops now.
  virtual bool BeingDestroyed() const { return false; }

 private:
  std::shared_ptr<Anchor> anchor_;
};

}  // namespace engine
