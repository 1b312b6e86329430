#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/RegistrySlot.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Transform;

// An on-screen marker that points at a scene object: drawn over the target while it is in
// view, and held at the edge of the screen, pointing its way, while it is not.
// All markers are shown or hidden together with SetMarkersShown.
class NavigationMarker : public ComponentT<NavigationMarker> {
 public:
  Ref<Transform> target;                  // none: the marker's own object
  Vector3 worldOffset{0, 0.4f, 0};        // above the target's origin
  std::string sprite = "marker";
  Color color{1.0f, 0.80f, 0.20f, 1.0f};
  float size = 56.0f;                     // pixels of a 1080-pixel-high screen
  float edgeMargin = 48.0f;               // distance kept from the screen edge, same units
  bool showDistance = true;

  // Where a marker is drawn this frame.
  struct Placement {
    Vector2 position{0, 0};  // screen pixels from the bottom-left corner
    bool onScreen = true;    // the target is in view
    float angleDegrees = 0;  // direction from the screen centre to the target, 0 = right, 90 = up
    float distance = 0;      // scene units from the camera to the target
  };

  // The placement for this marker seen through `camera` on a screen of `screenSize`; none
  // when the target has gone.
  std::optional<Placement> Place(const Camera& camera, const Vector2& screenSize) const;
  // The placement of a marker over `worldPoint`: inside the screen less `margin` pixels it
  // sits on the point; otherwise, or behind the camera, it slides along the line from the
  // screen centre towards the point until it meets that inner rectangle.
  static Placement PlaceAt(const Camera& camera, const Vector3& worldPoint, const Vector2& screenSize,
                           float margin);

  static void SetMarkersShown(bool shown);
  static bool markersShown();

  void OnEnable() override;
  void OnDisable() override;

 private:
  RegistrySlot slot_;
};

}  // namespace engine
