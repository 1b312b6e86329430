#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace engine::ui {

class Canvas;

// What the last layout of one canvas read, so that a frame can tell cheaply whether the
// canvas must be laid out again: the screen size and the canvas settings, the tree of
// active objects in order, which components each has and whether they are enabled, each
// transform's version (it moves with every change of the object or a parent), and the
// fields of RectTransform, CanvasGroup, LayoutGroup and LayoutElement. Texts, images and
// colours are read when drawn, so they are not part of it.
class CanvasLayoutState {
 public:
  // Records the canvas's tree as it is now.
  void Record(const Canvas& canvas, const Vector2& screen);
  // Whether the canvas's tree is as recorded.
  bool Matches(const Canvas& canvas, const Vector2& screen) const;
  bool operator==(const CanvasLayoutState& other) const;
  void Clear();

 private:
  // The components of one object that layout reads fields of.
  enum class Kind : uint8_t { Rect, Group, Layout, Grid, Element };
  struct Watched {
    const Component* component;
    Kind kind;
  };
  struct Node {
    const Object* object;
    unsigned version;
    uint64_t components;  // which components, enabled or not
    uint64_t values;      // the watched fields
    uint32_t watchedEnd;  // its entries in watched_ end here
    bool operator==(const Node&) const = default;
  };

  void RecordTree(const Object& o);
  static uint64_t ComponentsOf(const Object& o);
  uint64_t ValuesOf(uint32_t begin, uint32_t end) const;
  static uint64_t SettingsOf(const Canvas& canvas, const Vector2& screen);

  std::vector<Node> nodes_;
  std::vector<Watched> watched_;
  uint64_t settings_ = 0;
  bool recorded_ = false;
};

}  // namespace engine::ui
