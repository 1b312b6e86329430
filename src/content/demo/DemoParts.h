#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Primitive.h"

namespace engine {
class Object;
class World;
class MeshRenderer;
}  // namespace engine

namespace game::demo {

// A child object drawn as one shape: placed at `position` in its parent, sized `size`.
engine::MeshRenderer* Part(engine::Object* parent, const std::string& name, engine::PrimitiveKind kind,
                           const engine::Vector3& position, const engine::Vector3& size, const engine::Color& color,
                           const engine::Vector3& eulerDegrees = {0, 0, 0});
// An empty child object (a joint of a rig, a group).
engine::Object* Group(engine::Object* parent, const std::string& name, const engine::Vector3& position,
                      const engine::Vector3& eulerDegrees = {0, 0, 0});
engine::Color Hex(unsigned rgb, float alpha = 1.0f);

// The room's parts, each in its own file.
void BuildRoom(engine::World& world, engine::Object* root);
void BuildRacks(engine::World& world, engine::Object* root);
void BuildBoxes(engine::World& world, engine::Object* root);
void BuildCharacters(engine::World& world, engine::Object* root);
void BuildPanel(engine::World& world);
// One rack of shelves at `position` facing -Z, filled with rows of products.
engine::Object* Rack(engine::Object* parent, const std::string& name, const engine::Vector3& position, int variant);

}  // namespace game::demo
