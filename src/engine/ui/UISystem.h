#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/CanvasLayoutState.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class TextMeasurer;

// One graphic to draw, in draw order, with what its ancestors impose on it.
struct UIDrawItem {
  Ref<Graphic> graphic;
  Rect clip;             // screen pixels; meaningful when `clipped`
  bool clipped = false;
  float alpha = 1.0f;    // product of the canvas groups above
  bool blocksRaycasts = true;
  int canvasIndex = 0;   // which canvas of the pass, in draw order
};

// The UI of one world: lays out the canvases, finds what lies under a pointer and hands
// pointer events to the UI before the game sees them.
//
// Layout runs once a frame and before each pointer event, but only over the canvases that
// changed since their last layout: a canvas is laid out again when the screen size or its
// settings changed, or anything below it was added, removed, reordered, shown, hidden,
// enabled, disabled or moved, or had a RectTransform, CanvasGroup, LayoutGroup or
// LayoutElement field changed. Nothing need be marked for these. A widget whose own state
// decides where things go (beyond those fields) calls MarkLayoutDirty when it changes.
//
// Pointer calls return whether the UI took the event: a press on a raycast target is
// taken (even when nothing there reacts, as on a panel's background), and so is every
// move and release of a pointer whose press was taken. What is not taken belongs to the
// game. Positions are screen pixels from the bottom-left corner; the mouse is pointer -1.
class UISystem : public Subsystem {
 public:
  static UISystem& Of(World& world);
  // The UI of the world when it has one (the game asks before it relies on one).
  static UISystem* Find(const World& world);

  int order() const override { return 1000; }
  void AfterLateUpdate(World& world) override;

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);

  // Lays out the canvases that changed (see above) and rebuilds the draw list if any did.
  void UpdateLayout();
  // Lays out again, at the next layout, the canvas that holds `inCanvas`, or every canvas.
  void MarkLayoutDirty(const Object* inCanvas = nullptr);
  // How many times this canvas (or any canvas, in all) was laid out.
  int64_t canvasLayouts(const Canvas* canvas = nullptr) const;
  const std::vector<UIDrawItem>& drawList() const { return drawList_; }
  const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }

  // The topmost raycast target under a screen point, or none.
  Graphic* Raycast(const Vector2& screenPoint) const;
  // Every raycast target under the point, topmost first.
  std::vector<Graphic*> RaycastAll(const Vector2& screenPoint) const;

  bool PointerDown(int pointerId, const Vector2& position);
  bool PointerMove(int pointerId, const Vector2& position);
  bool PointerUp(int pointerId, const Vector2& position);
  // Wheel steps at a point; taken when the point is over the UI.
  bool Scroll(const Vector2& position, const Vector2& delta);
  // Ends a press without a click (the window lost the pointer).
  void CancelPointer(int pointerId);
  // A press and release at one point, as a tap; returns whether the UI took it.
  bool Tap(const Vector2& position);

  // Whether this pointer (where it last was) is over a raycast target.
  bool IsPointerOverUI(int pointerId) const;
  // The mouse, or any finger that is down.
  bool IsPointerOverUI() const;
  // Whether this pointer's press went to the UI (so its moves are the UI's too).
  bool IsPointerCapturedByUI(int pointerId) const;

  // The window's measurer, or the built-in estimate until one is set (or before any layout).
  const TextMeasurer& measurer() const;
  // The window front end measures text with the font it draws; null goes back to the
  // built-in estimate.
  void SetMeasurer(const TextMeasurer* measurer);

  // Pixels a pressed pointer must move before it drags.
  float dragThreshold = 10.0f;

  // The player's interface size: screen canvases are drawn this much larger (or smaller),
  // as far as a screen still holds a canvas of kMinCanvasShare of its reference resolution
  // (the panels are made to fit that). 1 draws them as laid out.
  void SetInterfaceScale(float scale);
  float interfaceScale() const { return interfaceScale_; }
  static constexpr float kMinCanvasShare = 0.8f;
  // Texts are drawn this much larger (auto-sized ones up to this much larger, as far as
  // they fit). 1 draws them as set.
  void SetTextScale(float scale);
  float textScale() const { return textScale_; }
  // The pixels per canvas unit of `canvas` on this screen, with the interface size in.
  float CanvasScale(const Canvas& canvas, const Vector2& screen) const;

  // On-screen touch controls: shown on touch devices and when the game asks for them.
  bool touchControlsRequested = false;
  bool touchDeviceDetected = false;
  bool touchControlsWanted() const { return touchControlsRequested || touchDeviceDetected; }

 private:
  struct PointerState {
    Vector2 position{0, 0};
    Vector2 pressPosition{0, 0};
    Ref<Object> press, click, drag, hover;
    bool down = false;
    bool captured = false;
    bool dragging = false;
  };
  // What the last layout of one canvas gave.
  struct CanvasCache {
    const Canvas* canvas = nullptr;
    CanvasLayoutState state;
    std::vector<UIDrawItem> items;
    bool dirty = true;
    int64_t layouts = 0;
  };
  void Visit(Object* o, const class RectTransform* parent, Rect clip, bool clipped, float alpha, bool blocks,
             int canvasIndex);
  std::vector<Canvas*> DrawnCanvases();
  Vector2 ScreenSize() const;
  CanvasCache& CacheFor(const Canvas* canvas);
  bool LayoutIfChanged(Canvas& canvas, int canvasIndex, const Vector2& screen);
  void LayoutCanvas(Canvas& canvas, int canvasIndex, const Vector2& screen);
  void RebuildDrawList(const std::vector<Canvas*>& order);
  void UpdateHover(PointerState& s, int pointerId, Graphic* hit);
  PointerEventData EventFor(const PointerState& s, int pointerId, const Vector2& delta) const;

  World* world_ = nullptr;
  float interfaceScale_ = 1.0f;
  float textScale_ = 1.0f;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<UIDrawItem> drawList_;
  std::vector<CanvasCache> caches_;
  std::vector<const Canvas*> drawnOrder_;  // the canvases of drawList_, in order
  std::vector<UIDrawItem>* visitOut_ = nullptr;  // where Visit puts what it finds to draw
  int64_t canvasLayouts_ = 0;
  std::map<int, PointerState> pointers_;
  const TextMeasurer* measurer_ = nullptr;
};

}  // namespace engine::ui
