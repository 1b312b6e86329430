/*
 * Converts between scene, eye, clip and screen space using the object's transform and the public
 * lens fields, and keeps the camera in its world's RenderRegistry while it is enabled. The
 * overloads without a screen size pass Screen::size() on to those that take one. Picking and
 * projection repeat the field-of-view clamp of ProjectionMatrix, so that a screen point lines up
 * with the picture drawn at the same aspect; change that clamp in one place and the others must
 * follow.
 */
#include "engine/scene/Camera.h"

#include "engine/core/World.h"
#include "engine/scene/RenderRegistry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/Screen.h"

namespace engine {

namespace {
// A height of zero gives a square aspect instead of a division by zero; 1920 x 1080 gives about
// 1.78.
float Aspect(const Vector2& size) { return size.y > 0 ? size.x / size.y : 1.0f; }
}  // namespace

void Camera::ShowLayer(int layer, bool shown) {
  // Shifting a 32-bit value by a negative amount or by 32 or more is undefined, so such layers are
  // turned away before the shifts.
  if (layer < 0 || layer >= 32) return;
  if (shown) cullingMask |= (1u << layer);
  else cullingMask &= ~(1u << layer);
}

Matrix4 Camera::ViewMatrix() const {
  const Transform* t = transform();
  // Built from position and rotation alone, so the object's scale never stretches the view.
  const Matrix4 camToWorld = glm::translate(Matrix4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
  // Scene space is left-handed with +Z forward; OpenGL looks down -Z.
  const Matrix4 flipZ = glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
  return flipZ * glm::inverse(camToWorld);
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
  // Perspective depth needs a near plane above zero and a far plane beyond it, as its terms divide
  // by their difference. A far plane set nearer than the near one ends up just behind it: near
  // 0.05 and far 0.01 give a far of 0.05005.
  const float nearZ = std::max(1e-4f, nearClipPlane);
  const float farZ = std::max(nearZ * 1.001f, farClipPlane);
  return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), aspect, nearZ, farZ);
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
  return ScreenPointToRay(screenPoint, Screen::size());
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint, const Vector2& screenSize) const {
  const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
  // Pixels become -1 to 1 across the screen: x = 1440 of 1920 gives 0.75 * 2 - 1 = 0.5.
  const float nx = screenPoint.x / std::max(1.0f, screenSize.x) * 2.0f - 1.0f;
  const float ny = screenPoint.y / std::max(1.0f, screenSize.y) * 2.0f - 1.0f;
  // The point lies at depth 1, so multiplying it by a distance lands exactly on the plane at that
  // distance; the ray's origin relies on this.
  const Vector3 eye{nx * tanHalf * Aspect(screenSize), ny * tanHalf, 1.0f};
  const Quaternion rot = transform()->rotation();
  Ray ray;
  ray.origin = transform()->position() + rot * (eye * nearClipPlane);
  ray.direction = glm::normalize(rot * eye);
  return ray;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
  return WorldToScreenPoint(worldPoint, Screen::size());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint, const Vector2& screenSize) const {
  const Vector3 eye = glm::inverse(transform()->rotation()) * (worldPoint - transform()->position());
  const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
  // A point in the camera's own plane has no screen position; nudge it off that plane.
  const float z = std::abs(eye.z) < 1e-6f ? (eye.z < 0 ? -1e-6f : 1e-6f) : eye.z;
  // With a 90-degree view on a 1000 x 1000 screen, an eye point (1, 0, 2) gives nx = 0.5 and so x
  // = 750.
  const float nx = eye.x / (z * tanHalf * Aspect(screenSize));
  const float ny = eye.y / (z * tanHalf);
  return {(nx + 1.0f) * 0.5f * screenSize.x, (ny + 1.0f) * 0.5f * screenSize.y, eye.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
  return ScreenToWorldPoint(screenPoint, Screen::size());
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint, const Vector2& screenSize) const {
  const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
  const float nx = screenPoint.x / std::max(1.0f, screenSize.x) * 2.0f - 1.0f;
  const float ny = screenPoint.y / std::max(1.0f, screenSize.y) * 2.0f - 1.0f;
  // Multiplying x and y by the depth undoes the division by z in WorldToScreenPoint.
  const Vector3 eye{nx * tanHalf * Aspect(screenSize) * screenPoint.z, ny * tanHalf * screenPoint.z, screenPoint.z};
  return transform()->position() + transform()->rotation() * eye;
}

std::vector<Camera*> Camera::AllCameras(const World& world) {
  std::vector<Camera*> cams;
  if (const auto* r = world.GetSystem<RenderRegistry>()) cams = r->cameras.items();
  // Sorts a copy, so the registry keeps its own order; the stable sort leaves cameras of equal
  // depth in that order from frame to frame.
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cams;
}

Camera* Camera::main() {
  World* world = World::Current();
  if (!world) return nullptr;
  const std::vector<Camera*> cams = AllCameras(*world);
  for (Camera* c : cams)
    if (c->object()->CompareTag("MainCamera")) return c;
  return cams.empty() ? nullptr : cams.front();
}

void Camera::OnEnable() { RenderRegistry::Of(*object()->world()).cameras.Add(this, slot_); }

void Camera::OnDisable() {
  if (auto* r = object()->world()->GetSystem<RenderRegistry>()) r->cameras.Remove(slot_);
}

}  // namespace engine
