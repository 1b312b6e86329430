/*
 * Lays out the canvases of a world, flattens them into one draw list and routes pointer input
 * through that list. UpdateLayout asks each drawn canvas whether it changed, lets Visit walk the
 * changed ones into their own caches, then joins the caches in drawing order. Raycasts read the
 * joined list backwards, so hit testing depends on the last layout; the pointer event methods
 * therefore call UpdateLayout first. Each pointer keeps a PointerState from press to release,
 * which decides who receives the up, click and drag events.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UIKeyboard.h"

namespace engine::ui {

namespace {

// The nearest object from `from` upwards that has a live, enabled handler of type I.
template <class I>
Object* FindHandler(Object* from) {
  // The test is per component, so an object whose only handler of this type is disabled is passed
  // over and its parent is tried.
  for (Object* o = from; o; o = o->parent()) {
    for (auto& c : o->components())
      if (c->template As<I>() && c->isActiveAndEnabled() && !c->destroyed()) return o;
    if (o->GetComponent<Canvas>() && !o->parent()) break;
  }
  return nullptr;
}

template <class I, class F>
void Execute(Object* o, F&& call) {
  // Null is accepted here, so callers can pass the result of FindHandler straight in.
  if (!o || o->destroyed()) return;
  // Copy first: a handler may add or remove components.
  std::vector<I*> handlers;
  for (auto& c : o->components())
    if (auto* h = c->template As<I>(); h && c->isActiveAndEnabled() && !c->destroyed()) handlers.push_back(h);
  for (I* h : handlers) call(*h);
}

// A Ref can still hold an object that is already marked destroyed, so both conditions are checked.
bool Live(const Ref<Object>& o) { return o && !o->destroyed(); }

}  // namespace

UISystem& UISystem::Of(World& world) {
  UISystem& ui = world.System<UISystem>();
  // Set here too, so that pointer calls made before the first AfterLateUpdate already know the
  // real screen size and keyboard.
  ui.world_ = &world;
  return ui;
}

UISystem* UISystem::Find(const World& world) { return world.GetSystem<UISystem>(); }

void UISystem::AfterLateUpdate(World& world) {
  world_ = &world;
  UpdateLayout();
}

void UISystem::Register(Canvas* canvas) {
  for (auto& c : canvases_)
    if (c.get() == canvas) return;
  canvases_.emplace_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                 [&](const Ref<Canvas>& c) { return !c || c.get() == canvas; }),
                  canvases_.end());
  // The cache holds a plain pointer that MarkLayoutDirty dereferences, so it must go together with
  // its canvas.
  caches_.erase(std::remove_if(caches_.begin(), caches_.end(), [&](const CanvasCache& c) { return c.canvas == canvas; }),
                caches_.end());
}

void UISystem::SetMeasurer(const TextMeasurer* measurer) { measurer_ = measurer; }

const TextMeasurer& UISystem::measurer() const { return measurer_ ? *measurer_ : EstimatedTextMeasurer::Shared(); }

void UISystem::MarkLayoutDirty(const Object* inCanvas) {
  // A canvas that has no cache yet needs no mark, because a new cache starts dirty.
  for (CanvasCache& c : caches_) {
    const Object* root = c.canvas->object();
    bool holds = !inCanvas;
    for (const Object* o = inCanvas; o && !holds; o = o->parent()) holds = o == root;
    if (holds) c.dirty = true;
  }
}

int64_t UISystem::canvasLayouts(const Canvas* canvas) const {
  // The total is counted separately from the caches, so it keeps the layouts of canvases that have
  // since been unregistered.
  if (!canvas) return canvasLayouts_;
  for (const CanvasCache& c : caches_)
    if (c.canvas == canvas) return c.layouts;
  return 0;
}

// The canvases to draw, in drawing order.
std::vector<Canvas*> UISystem::DrawnCanvases() {
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(), [](const Ref<Canvas>& c) { return !c; }),
                  canvases_.end());
  std::vector<Canvas*> order;
  for (auto& c : canvases_) {
    Canvas* canvas = c.get();
    if (!canvas->isActiveAndEnabled() || canvas->object()->destroyed()) continue;
    // A canvas inside another one is drawn as part of it.
    Object* p = canvas->object()->parent();
    bool nested = false;
    for (; p && !nested; p = p->parent()) nested = p->GetComponent<Canvas>() != nullptr;
    if (!nested) order.push_back(canvas);
  }
  // Stable, so canvases of equal sortingOrder keep their registration order: A(0), B(5), C(0)
  // become A, C, B.
  std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return order;
}

Vector2 UISystem::ScreenSize() const {
  if (!world_) return {1920, 1080};
  const Screen& screen = world_->System<Screen>();
  return {static_cast<float>(screen.pixelWidth()), static_cast<float>(screen.pixelHeight())};
}

UISystem::CanvasCache& UISystem::CacheFor(const Canvas* canvas) {
  for (CanvasCache& c : caches_)
    if (c.canvas == canvas) return c;
  // Growing the vector can move every cache, so a reference from an earlier call must not be kept
  // across one that may add an entry.
  caches_.emplace_back().canvas = canvas;
  return caches_.back();
}

void UISystem::UpdateLayout() {
  if (!measurer_) measurer_ = &EstimatedTextMeasurer::Shared();
  const std::vector<Canvas*> order = DrawnCanvases();
  const Vector2 screen = ScreenSize();
  // A canvas that appears, goes away or changes places alters the draw list even if no canvas
  // needs a new layout.
  bool changed = order.size() != drawnOrder_.size() || !std::equal(order.begin(), order.end(), drawnOrder_.begin());
  // The call stands left of || on purpose: the other way round, the first changed canvas would
  // keep all later ones from being laid out.
  for (size_t i = 0; i < order.size(); ++i) changed = LayoutIfChanged(*order[i], static_cast<int>(i), screen) || changed;
  if (changed) RebuildDrawList(order);
}

bool UISystem::LayoutIfChanged(Canvas& canvas, int canvasIndex, const Vector2& screen) {
  CanvasCache& cache = CacheFor(&canvas);
  if (!cache.dirty && cache.state.Matches(canvas, screen)) return false;
  CanvasLayoutState before;
  before.Record(canvas, screen);
  cache.items.clear();
  // Visit writes straight into this cache, so caches_ must not gain or lose entries until the pass
  // ends.
  visitOut_ = &cache.items;
  LayoutCanvas(canvas, canvasIndex, screen);
  visitOut_ = nullptr;
  ++canvasLayouts_;
  ++cache.layouts;
  // Recorded after the pass, so that what the layout itself moved does not count as a change next
  // time.
  cache.state.Record(canvas, screen);
  // A pass that moved or resized something may leave a group arranged around a child's
  // old size (a list that fits its content inside another): lay out again until a pass
  // changes nothing.
  cache.dirty = !(before == cache.state);
  return true;
}

void UISystem::RebuildDrawList(const std::vector<Canvas*>& order) {
  drawList_.clear();
  drawnOrder_.assign(order.begin(), order.end());
  for (size_t i = 0; i < order.size(); ++i)
    for (const UIDrawItem& item : CacheFor(order[i]).items) {
      drawList_.push_back(item);
      // The index stored in the cache may be out of date: a canvas laid out as number 1 becomes 0
      // when the one before it is hidden, without a new layout of its own.
      drawList_.back().canvasIndex = static_cast<int>(i);
    }
}

void UISystem::SetInterfaceScale(float scale) {
  scale = std::clamp(scale, 0.5f, 2.0f);
  if (scale == interfaceScale_) return;
  interfaceScale_ = scale;
  for (CanvasCache& c : caches_) c.dirty = true;
}

void UISystem::SetTextScale(float scale) {
  scale = std::clamp(scale, 0.5f, 2.0f);
  if (scale == textScale_) return;
  textScale_ = scale;
  for (CanvasCache& c : caches_) c.dirty = true;
}

float UISystem::CanvasScale(const Canvas& canvas, const Vector2& screen) const {
  const float base = canvas.ScaleFor(screen);
  if (canvas.scaleMode != CanvasScaleMode::ScaleWithScreenSize || interfaceScale_ == 1.0f) return base;
  // Larger only while the screen still holds the smallest canvas the panels are made for.
  const Vector2 least = glm::max(canvas.referenceResolution, Vector2(1, 1)) * kMinCanvasShare;
  // With a reference of 1920x1080 the least canvas is 1536x864. On a 1920x1080 screen with base 1,
  // most is 1.25, so an interface scale of 2 gives 1.25 and one of 0.5 gives 0.5. Taking the
  // maximum with base keeps a small screen from shrinking the canvas when the player asks for a
  // larger one.
  const float most = std::max(base, std::min(screen.x / least.x, screen.y / least.y));
  return std::min(base * interfaceScale_, most);
}

void UISystem::LayoutCanvas(Canvas& canvas, int canvasIndex, const Vector2& screen) {
  Object* o = canvas.object();
  auto* rt = o->GetComponent<RectTransform>();
  if (!rt) rt = o->AddComponent<RectTransform>();
  const float s = CanvasScale(canvas, screen);
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  // The rect is in canvas units: a 1920 pixel screen at scale 1.25 is 1536 units wide, and the
  // local scale set below turns that back into 1920 pixels.
  rt->sizeDelta = screen / s;
  rt->ApplyParentRect(Rect{});
  // Set only what differs: each set moves the version of every transform below, which
  // would make the whole canvas look changed at the next frame.
  Transform* t = o->transform();
  const Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0);
  if (t->localPosition() != centre) t->SetLocalPosition(centre);
  if (t->localRotation() != math::Identity()) t->SetLocalRotation(math::Identity());
  if (t->localScale() != Vector3(s, s, 1)) t->SetLocalScale({s, s, 1});
  Visit(o, nullptr, Rect{{0, 0}, screen}, false, 1.0f, true, canvasIndex);
}

void UISystem::Visit(Object* o, const RectTransform* parent, Rect clip, bool clipped, float alpha, bool blocks,
                     int canvasIndex) {
  RectTransform* rt = o->GetComponent<RectTransform>();
  if (rt && parent) rt->ApplyParentRect(parent->rect());
  // Groups on the object itself count for its own graphics too. Alphas multiply (0.5 inside 0.5
  // gives 0.25), and once blocks is false nothing further down can turn it on again.
  for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
    blocks = blocks && g->blocksRaycasts;
  }
  // Groups arrange before the children are visited, so that each child applies its parent rect
  // after the group has run.
  if (rt)
    for (LayoutGroup* g : o->GetComponents<LayoutGroup>())
      if (g->enabled()) g->Arrange(*rt);
  // Added before the children, so a parent is drawn beneath them, and before the mask is read, so
  // a mask clips its descendants but not the graphics on its own object.
  for (Graphic* g : o->GetComponents<Graphic>())
    if (g->enabled()) visitOut_->push_back({Ref<Graphic>(g), clip, clipped, alpha, blocks, canvasIndex});
  if (rt)
    if (Mask* m = o->GetComponent<Mask>(); m && m->enabled()) {
      clip = clipped ? clip.Intersect(rt->ScreenRect()) : rt->ScreenRect();
      clipped = true;
    }
  const auto children = o->transform()->children();
  for (Transform* c : children) {
    Object* child = c->object();
    // activeSelf is enough, since the walk only gets here through active parents. Below an object
    // without a RectTransform, children are placed in the nearest rect above it.
    if (child->activeSelf() && !child->destroyed())
      Visit(child, rt ? rt : parent, clip, clipped, alpha, blocks, canvasIndex);
  }
}

std::vector<Graphic*> UISystem::RaycastAll(const Vector2& p) const {
  std::vector<Graphic*> hits;
  // What is drawn last lies on top, hence the reverse walk. The list may be older than the latest
  // changes, so each graphic's state is checked again.
  for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it) {
    Graphic* g = it->graphic.get();
    if (!g || !g->raycastTarget || !it->blocksRaycasts || !g->isActiveAndEnabled()) continue;
    if (it->clipped && !it->clip.Contains(p)) continue;
    const RectTransform* rt = g->rectTransform();
    if (rt && rt->ContainsScreenPoint(p)) hits.push_back(g);
  }
  return hits;
}

Graphic* UISystem::Raycast(const Vector2& p) const {
  const auto hits = RaycastAll(p);
  return hits.empty() ? nullptr : hits.front();
}

PointerEventData UISystem::EventFor(const PointerState& s, int pointerId, const Vector2& delta) const {
  PointerEventData e;
  e.pointerId = pointerId;
  e.position = s.position;
  e.delta = delta;
  e.pressPosition = s.pressPosition;
  e.pressed = s.press.get();
  e.dragging = s.dragging;
  return e;
}

void UISystem::UpdateHover(PointerState& s, int pointerId, Graphic* hit) {
  // Hover belongs to the object with the handler, not to the graphic hit, so moving between two
  // graphics of one button sends neither exit nor enter.
  Object* now = hit ? FindHandler<IPointerEnterHandler>(hit->object()) : nullptr;
  Object* before = Live(s.hover) ? s.hover.get() : nullptr;
  if (now == before) return;
  PointerEventData e = EventFor(s, pointerId, {0, 0});
  Execute<IPointerExitHandler>(before, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  s.hover = now;
  Execute<IPointerEnterHandler>(now, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

bool UISystem::PointerDown(int pointerId, const Vector2& position) {
  UpdateLayout();
  PointerState& s = pointers_[pointerId];
  s.position = s.pressPosition = position;
  s.down = true;
  s.dragging = false;
  s.press = s.click = s.drag = nullptr;
  Graphic* hit = Raycast(position);
  // Captured depends on the hit alone, so a panel without any handler still keeps the press from
  // the game.
  s.captured = hit != nullptr;
  // A press anywhere but on the focused text field ends its edit.
  if (UIKeyboard* keyboard = world_ ? UIKeyboard::Find(*world_) : nullptr) keyboard->PointerPressed(hit ? hit->object() : nullptr);
  if (!hit) return false;
  Object* target = hit->object();
  PointerEventData e = EventFor(s, pointerId, {0, 0});
  Object* down = FindHandler<IPointerDownHandler>(target);
  Object* click = FindHandler<IPointerClickHandler>(target);
  // The three lookups can end at different objects: for a button in a list, click may be the
  // button and drag the list. An object that only handles clicks still counts as pressed.
  s.press = down ? down : click;
  s.click = click;
  s.drag = FindHandler<IDragHandler>(target);
  // The event was filled before s.press was known.
  e.pressed = s.press.get();
  Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  return true;
}

bool UISystem::PointerMove(int pointerId, const Vector2& position) {
  UpdateLayout();
  PointerState& s = pointers_[pointerId];
  // Must be taken before s.position is overwritten.
  const Vector2 delta = position - s.position;
  s.position = position;
  if (pointerId < 0) UpdateHover(s, pointerId, Raycast(position));
  if (!s.down) return Raycast(position) != nullptr;
  // A press that began outside the UI stays with the game, even when the pointer moves over a
  // panel.
  if (!s.captured) return false;
  // Measured from the press point, not the last move: with a threshold of 10, a press at (100,
  // 100) starts to drag at (106, 108).
  if (Live(s.drag) && !s.dragging && glm::length(position - s.pressPosition) >= dragThreshold) {
    s.dragging = true;
    PointerEventData e = EventFor(s, pointerId, delta);
    Execute<IBeginDragHandler>(s.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    // A drag that belongs to something else (a list under a button) ends the press.
    if (Live(s.press) && s.press.get() != s.drag.get()) {
      Execute<IPointerUpHandler>(s.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      s.press = nullptr;
    }
    // Once a drag starts there is no click, even if the same object handles both. Without a drag
    // handler this is not reached, and the click survives any distance.
    s.click = nullptr;
  }
  // The move that begins a drag also delivers its first OnDrag, with the same delta.
  if (s.dragging && Live(s.drag)) {
    PointerEventData e = EventFor(s, pointerId, delta);
    Execute<IDragHandler>(s.drag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
  }
  return true;
}

bool UISystem::PointerUp(int pointerId, const Vector2& position) {
  UpdateLayout();
  PointerState& s = pointers_[pointerId];
  s.position = position;
  // Read before the state is reset below; the event is likewise filled while press and dragging
  // still hold.
  const bool captured = s.down && s.captured;
  PointerEventData e = EventFor(s, pointerId, {0, 0});
  if (Live(s.press)) Execute<IPointerUpHandler>(s.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  if (Live(s.click) && !s.dragging) {
    Graphic* hit = Raycast(position);
    // The release may land on another graphic, as long as it leads up to the same click handler.
    if (hit && FindHandler<IPointerClickHandler>(hit->object()) == s.click.get())
      Execute<IPointerClickHandler>(s.click.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (s.dragging && Live(s.drag))
    Execute<IEndDragHandler>(s.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  s.down = s.captured = s.dragging = false;
  s.press = s.click = s.drag = nullptr;
  // Pointers with ids from 0 up are forgotten on release; negative ones, such as the mouse, keep
  // their position and hover.
  if (pointerId >= 0) pointers_.erase(pointerId);
  return captured;
}

void UISystem::CancelPointer(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  PointerState& s = it->second;
  PointerEventData e = EventFor(s, pointerId, {0, 0});
  if (Live(s.press)) Execute<IPointerUpHandler>(s.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  if (s.dragging && Live(s.drag))
    Execute<IEndDragHandler>(s.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  // With the state gone, a later PointerUp for this id finds no press and cannot click.
  pointers_.erase(it);
}

bool UISystem::Tap(const Vector2& position) {
  // An id of its own leaves the mouse's state at -1 untouched. PointerUp keeps negative ids, so
  // the entry is erased by hand.
  const bool taken = PointerDown(-2, position);
  PointerUp(-2, position);
  pointers_.erase(-2);
  return taken;
}

bool UISystem::Scroll(const Vector2& position, const Vector2& delta) {
  UpdateLayout();
  Graphic* hit = Raycast(position);
  if (!hit) return false;
  PointerEventData e;
  e.pointerId = -1;
  e.position = position;
  e.scrollDelta = delta;
  // The scroll counts as taken even when no handler is found, in which case Execute does nothing.
  Execute<IScrollHandler>(FindHandler<IScrollHandler>(hit->object()), [&](IScrollHandler& h) { h.OnScroll(e); });
  return true;
}

bool UISystem::IsPointerOverUI(int pointerId) const {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return false;
  return Raycast(it->second.position) != nullptr;
}

bool UISystem::IsPointerOverUI() const {
  // The mouse counts whether or not it is pressed; other pointers count only while down.
  for (const auto& [id, s] : pointers_)
    if ((id == -1 || s.down) && Raycast(s.position)) return true;
  return false;
}

bool UISystem::IsPointerCapturedByUI(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.down && it->second.captured;
}

}  // namespace engine::ui
