#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ShapeBuilder.h"

namespace engine {
class World;
class Object;
}  // namespace engine

namespace game {
class ItemsDatabase;
}  // namespace game

namespace game::store_parts {

using engine::shapes::Group;
using engine::shapes::Hex;
using engine::shapes::Part;

// A shape that the player and the customers cannot walk through: it gets a static
// collider and carves the navigation mesh.
engine::MeshRenderer* Solid(engine::Object* parent, const std::string& name, engine::PrimitiveKind kind,
                            const engine::Vector3& position, const engine::Vector3& size, const engine::Color& color,
                            const engine::Vector3& eulerDegrees = {0, 0, 0});
// A shape that can be walked on: a static collider and a walkable area of the navigation mesh.
engine::MeshRenderer* Ground(engine::Object* parent, const std::string& name, const engine::Vector3& position,
                             const engine::Vector3& size, const engine::Color& color);
// A row of points named P0, P1, ... under a new group `name`.
engine::Object* Path(engine::Object* parent, const std::string& name, std::initializer_list<engine::Vector3> points);

// The parts of the store, each in its own file.
engine::Object* BuildShop(engine::Object* root);
void BuildFixtures(engine::Object* shop);
// The counter's working parts: goods places, till, notes and coins, card reader, camera.
void BuildCounterParts(engine::Object* counter);
engine::Object* BuildStreet(engine::Object* root);
engine::Object* BuildPlayerRig(engine::World& world, engine::Object* spawnPoint);
// The loose supplies and their basket; their entries go into the player's item catalogue.
void BuildSupplies(engine::Object* shop, ItemsDatabase* catalogue);


}  // namespace game::store_parts
