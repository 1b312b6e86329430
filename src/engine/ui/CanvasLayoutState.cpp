/*
 * Detects whether a canvas needs laying out again by comparing hashes instead of keeping copies of
 * the values. Record walks the visible tree depth first and stores one node for each object, plus
 * a flat list of the components whose fields count. Matches repeats the same walk against the live
 * tree and stops comparing at the first difference. Both must visit objects and mix values in the
 * same order, so they share the helpers that do so.
 */
#include "engine/ui/CanvasLayoutState.h"

#include <cstring>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Mixes each value in by 32-bit words (floats and pointers), the rest by bytes.
class Mix {
 public:
  // Copies the raw bytes, so a type must be trivially copyable and have no padding, whose stray
  // bytes would change the hash. The extra zeroed word takes sizes that are not a multiple of
  // four: a bool has no whole word and goes in as one padded word.
  template <class T>
  Mix& operator<<(const T& v) {
    constexpr size_t words = sizeof(T) / 4;
    uint32_t w[words + 1] = {};
    std::memcpy(w, &v, sizeof(T));
    for (size_t i = 0; i < words + (sizeof(T) % 4 ? 1 : 0); ++i) h_ = (h_ ^ w[i]) * 1099511628211ull;
    return *this;
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

// Testing the object's own flag is enough, as the walk never goes below a hidden object.
bool Visible(const Object& o) { return o.activeSelf() && !o.destroyed(); }

template <class Visit>
void ForEachVisibleChild(const Object& o, Visit&& visit) {
  for (const Transform* c : o.transform()->children())
    if (Visible(*c->object())) visit(*c->object());
}

}  // namespace

// Mixes in the settings of both scale modes, so changing one the current mode ignores also counts
// as a difference.
uint64_t CanvasLayoutState::SettingsOf(const Canvas& c, const Vector2& screen) {
  Mix m;
  m << screen << static_cast<int>(c.scaleMode) << c.referenceResolution << c.matchWidthOrHeight << c.scaleFactor
    << c.sortingOrder;
  return m.value();
}

// Hashes addresses and flags in list order, so adding, removing, reordering or switching a
// component changes the result.
uint64_t CanvasLayoutState::ComponentsOf(const Object& o) {
  Mix m;
  for (const auto& c : o.components()) m << c.get() << c->enabled() << c->destroyed();
  return m.value();
}

// Reads through stored raw pointers, so the components in begin to end - 1 must still exist.
uint64_t CanvasLayoutState::ValuesOf(uint32_t begin, uint32_t end) const {
  Mix m;
  for (uint32_t i = begin; i < end; ++i) {
    const Component* c = watched_[i].component;
    switch (watched_[i].kind) {
      case Kind::Rect: {
        const auto* r = static_cast<const RectTransform*>(c);
        m << r->anchorMin << r->anchorMax << r->pivot << r->sizeDelta;
        break;
      }
      case Kind::Group: {
        const auto* g = static_cast<const CanvasGroup*>(c);
        m << g->alpha << g->blocksRaycasts;
        break;
      }
      case Kind::Layout:
      case Kind::Grid: {
        const auto* g = static_cast<const LayoutGroup*>(c);
        m << g->padding.left << g->padding.right << g->padding.top << g->padding.bottom << g->spacing
          << g->childAlignment << g->controlChildWidth << g->controlChildHeight << g->fitToContent << g->maxSharedSize;
        if (watched_[i].kind == Kind::Grid) {
          const auto* grid = static_cast<const GridLayoutGroup*>(c);
          m << grid->cellSize << grid->cellSpacing << grid->fixedColumnCount;
        }
        break;
      }
      case Kind::Element: {
        const auto* e = static_cast<const LayoutElement*>(c);
        m << e->ignoreLayout << e->preferredWidth << e->preferredHeight;
        break;
      }
    }
  }
  return m.value();
}

// Emptying the lists is not enough, as dropping recorded_ is what makes Matches answer false.
void CanvasLayoutState::Clear() {
  nodes_.clear();
  watched_.clear();
  recorded_ = false;
}

void CanvasLayoutState::Record(const Canvas& canvas, const Vector2& screen) {
  Clear();
  settings_ = SettingsOf(canvas, screen);
  RecordTree(*canvas.object());
  recorded_ = true;
}

void CanvasLayoutState::RecordTree(const Object& o) {
  const auto begin = static_cast<uint32_t>(watched_.size());
  for (const auto& c : o.components()) {
    const Component* p = c.get();
    // A grid must be tested before the general layout group: it is one too, and would otherwise be
    // stored without its cell fields being watched.
    if (p->As<RectTransform>()) watched_.push_back({p, Kind::Rect});
    else if (p->As<CanvasGroup>()) watched_.push_back({p, Kind::Group});
    else if (p->As<GridLayoutGroup>()) watched_.push_back({p, Kind::Grid});
    else if (p->As<LayoutGroup>()) watched_.push_back({p, Kind::Layout});
    else if (p->As<LayoutElement>()) watched_.push_back({p, Kind::Element});
  }
  const auto end = static_cast<uint32_t>(watched_.size());
  // The node goes in before its children are visited, which keeps each object's watched entries in
  // one unbroken run.
  nodes_.push_back({&o, o.transform()->version(), ComponentsOf(o), ValuesOf(begin, end), end});
  ForEachVisibleChild(o, [this](const Object& child) { RecordTree(child); });
}

bool CanvasLayoutState::Matches(const Canvas& canvas, const Vector2& screen) const {
  if (!recorded_ || SettingsOf(canvas, screen) != settings_) return false;
  // Walk the tree in the recorded order; the first difference ends the check. The
  // watched components of a node are only read once its component list is known to be
  // the recorded one, so none of them can have gone.
  size_t next = 0;
  bool same = true;
  auto walk = [&](auto&& self, const Object& o) -> void {
    if (!same) return;
    if (next >= nodes_.size()) {
      same = false;
      return;
    }
    const Node& n = nodes_[next];
    // A node's run starts where the previous one ended. With ends 2, 2 and 5, the second node
    // watches nothing and the third owns entries 2 to 4.
    const uint32_t begin = next == 0 ? 0 : nodes_[next - 1].watchedEnd;
    ++next;
    same = n.object == &o && n.version == o.transform()->version() && n.components == ComponentsOf(o) &&
           n.values == ValuesOf(begin, n.watchedEnd);
    ForEachVisibleChild(o, [&](const Object& child) { self(self, child); });
  };
  walk(walk, *canvas.object());
  // The count catches objects gone from the end of the tree, where every node visited still
  // matched.
  return same && next == nodes_.size();
}

// The watched list needs no comparison of its own, since the node hashes already cover its
// components and their values.
bool CanvasLayoutState::operator==(const CanvasLayoutState& other) const {
  return recorded_ == other.recorded_ && settings_ == other.settings_ && nodes_ == other.nodes_;
}

}  // namespace engine::ui
