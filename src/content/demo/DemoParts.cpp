/*
 * Passes the demo's building calls on to engine::shapes with their arguments unchanged and no
 * state kept, so a caller that leaves out rotation or opacity gets the default declared in
 * DemoParts.h, whatever the shape builder's own may be.
 */
#include "content/demo/DemoParts.h"

#include "engine/scene/ShapeBuilder.h"

namespace game::demo {

// The demo room builds from the same shape helpers as the game's content.
engine::MeshRenderer* Part(engine::Object* parent, const std::string& name, engine::PrimitiveKind kind,
                           const engine::Vector3& position, const engine::Vector3& size, const engine::Color& color,
                           const engine::Vector3& euler) {
  return engine::shapes::Part(parent, name, kind, position, size, color, euler);
}

engine::Object* Group(engine::Object* parent, const std::string& name, const engine::Vector3& position,
                      const engine::Vector3& euler) {
  return engine::shapes::Group(parent, name, position, euler);
}

engine::Color Hex(unsigned rgb, float alpha) { return engine::shapes::Hex(rgb, alpha); }

}  // namespace game::demo
