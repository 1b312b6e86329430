#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Primitive.h"

namespace engine {
class Object;
class MeshRenderer;
}  // namespace engine

// Small helpers for building authored objects out of primitive shapes.
namespace engine::shapes {

// A child object drawn as one shape: placed at `position` in its parent, sized `size`,
// on its parent's layer.
MeshRenderer* Part(Object* parent, const std::string& name, PrimitiveKind kind, const Vector3& position,
                   const Vector3& size, const Color& color, const Vector3& eulerDegrees = {0, 0, 0});
// An empty child object (a joint of a rig, a group, a marker point).
Object* Group(Object* parent, const std::string& name, const Vector3& position,
              const Vector3& eulerDegrees = {0, 0, 0});
// A colour from 0xRRGGBB, as designers write them.
Color Hex(unsigned rgb, float alpha = 1.0f);

}  // namespace engine::shapes
