/*
 * Projects a target through a camera and decides whether its marker sits on the point or at the
 * screen's edge. Place resolves the target and scales the margin, then PlaceAt does the geometry
 * without touching any marker's state.
 */
#include "engine/scene/NavigationMarker.h"

#include "engine/core/World.h"
#include "engine/scene/RenderRegistry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/scene/Camera.h"

namespace engine {

namespace {
// One flag for the whole program, not one for each world.
bool g_markersShown = true;
}  // namespace

void NavigationMarker::SetMarkersShown(bool shown) { g_markersShown = shown; }
bool NavigationMarker::markersShown() { return g_markersShown; }

std::optional<NavigationMarker::Placement> NavigationMarker::Place(const Camera& camera,
                                                                   const Vector2& screenSize) const {
  const Transform* t = target ? target.get() : transform();
  if (!t) return std::nullopt;
  // Margins are authored for a height of 1080, so 48 becomes 96 pixels on a 2160-pixel-high
  // screen.
  const float scale = screenSize.y / 1080.0f;
  return PlaceAt(camera, t->position() + worldOffset, screenSize, edgeMargin * scale);
}

NavigationMarker::Placement NavigationMarker::PlaceAt(const Camera& camera, const Vector3& worldPoint,
                                                      const Vector2& screenSize, float margin) {
  Placement p;
  const Vector3 s = camera.WorldToScreenPoint(worldPoint, screenSize);
  p.distance = glm::length(worldPoint - camera.transform()->position());
  const Vector2 centre = screenSize * 0.5f;
  // At least one pixel each way, so a margin wider than half the screen cannot turn the rectangle
  // inside out.
  const Vector2 half = glm::max(centre - Vector2(margin, margin), Vector2(1, 1));
  Vector2 d = Vector2(s.x, s.y) - centre;
  const bool behind = s.z <= 0;
  // Behind the camera the projection comes out mirrored through the centre.
  if (behind) d = -d;
  if (glm::length(d) < 1e-3f) d = Vector2(0, -1);  // straight behind: point down
  p.angleDegrees = glm::degrees(std::atan2(d.y, d.x));
  const bool inside = !behind && std::abs(d.x) <= half.x && std::abs(d.y) <= half.y;
  if (inside) {
    p.position = Vector2(s.x, s.y);
    return p;
  }
  p.onScreen = false;
  const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
  const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
  // The smaller factor meets the nearer edge first. On 1920 x 1080 with margin 48, half is (912,
  // 492); d = (1824, 492) gives factors 0.5 and 1, so the marker lands at (1872, 786).
  p.position = centre + d * std::min(tx, ty);
  return p;
}

void NavigationMarker::OnEnable() { RenderRegistry::Of(*object()->world()).markers.Add(this, slot_); }

void NavigationMarker::OnDisable() {
  if (auto* r = object()->world()->GetSystem<RenderRegistry>()) r->markers.Remove(slot_);
}

}  // namespace engine
