#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/RegistrySlot.h"
#include "engine/core/Math.h"
#include "engine/scene/Ray.h"

namespace engine {

class World;

// What a camera does to the picture before it draws: paint the sky (or a flat colour), or
// keep the picture and clear only the depth so that its objects draw over everything
// (the camera that shows the carried box), or clear nothing.
enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

// Looks along its object's forward axis (+Z) with its up axis (+Y) up. Cameras draw in
// ascending `depth`; each draws the objects whose layer is in its culling mask.
// Screen positions are pixels from the bottom-left corner of the screen, y up.
class Camera : public ComponentT<Camera> {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.05f;
  float farClipPlane = 300.0f;
  uint32_t cullingMask = 0xFFFFFFFFu;
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
  void ShowLayer(int layer, bool shown);

  // Scene space to the eye space of OpenGL (right-handed, looking down -Z).
  Matrix4 ViewMatrix() const;
  // Eye space to clip space, depth -1 (near) to 1 (far).
  Matrix4 ProjectionMatrix(float aspect) const;

  // A ray from the near plane through a screen point; the screen size defaults to the
  // current Screen's.
  Ray ScreenPointToRay(const Vector2& screenPoint) const;
  Ray ScreenPointToRay(const Vector2& screenPoint, const Vector2& screenSize) const;
  // x, y: screen pixels; z: distance in front of the camera along its forward axis
  // (negative behind it, where x and y come out mirrored).
  Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
  Vector3 WorldToScreenPoint(const Vector3& worldPoint, const Vector2& screenSize) const;
  // Inverse of WorldToScreenPoint: z is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
  Vector3 ScreenToWorldPoint(const Vector3& screenPoint, const Vector2& screenSize) const;

  // The first enabled camera tagged "MainCamera" on an active object of the current
  // world; failing that, the enabled camera drawn first; null when there is none.
  static Camera* main();
  // Every enabled camera of an active object, in the order they draw.
  static std::vector<Camera*> AllCameras(const World& world);

  void OnEnable() override;
  void OnDisable() override;

 private:
  RegistrySlot slot_;
};

}  // namespace engine
