#pragma once

namespace engine {

// The shapes the renderer draws. Each fills the unit cube centred on its object
// (-0.5 to 0.5 on every axis, before the object's scale), so an object's scale is its size.
// A plane lies flat in that cube (y = 0) and faces up.
enum class PrimitiveKind { Box, RoundedBox, Cylinder, Sphere, Capsule, Cone, Plane };

}  // namespace engine
