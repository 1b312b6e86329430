#pragma once

namespace engine {
class World;
}

namespace game {

// A small shop room that shows what the renderer draws: floor, walls, racks with stock, a
// counter, cardboard boxes (one outlined, one open), a cat and a customer posed from
// their animation states, a sparkle of particles, navigation markers, price texts in the
// scene, the carried-box camera and a UI panel with a title, a coloured text, a button
// and a slider.
void BuildDemoRoom(engine::World& world);

// The name and index the demo room is registered under.
constexpr const char* kDemoRoomScene = "DemoRoom";
constexpr int kDemoRoomIndex = 90;

// Adds `count` extra product items on extra racks (for the frame-time benchmark).
void AddDemoStock(engine::World& world, int count);

}  // namespace game
