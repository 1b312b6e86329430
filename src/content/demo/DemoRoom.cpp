/*
 * Fills a world with a small lit shop scene and, on request, with extra stock. The light and
 * cameras are set up first, then the room, racks, boxes and characters are hung under one root
 * object, and the panel comes last. The layers must be registered before the cameras are built,
 * because one camera draws nothing but the carried box's layer and the other leaves that layer
 * out.
 */
#include "content/demo/DemoRoom.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/RenderSettings.h"
#include "content/demo/DemoParts.h"
#include "content/demo/DemoWalker.h"

namespace game {

using engine::PrimitiveKind;
using engine::Vector3;
using namespace demo;

namespace {

// The layers the game's cameras sort their objects by.
void EnsureLayers() {
  // A negative index means the name is unknown, so a second call registers nothing again.
  if (engine::Layers::NameToLayer("FpsPickCam") < 0) engine::Layers::Register(8, "FpsPickCam");
  if (engine::Layers::NameToLayer("CounterProduct") < 0) engine::Layers::Register(11, "CounterProduct");
}

void BuildCamera(engine::World& world) {
  engine::Object* player = world.CreateObject("Player");
  player->SetTag("MainCamera");
  player->transform()->SetPosition({0.7f, 1.62f, -2.6f});
  player->transform()->SetEulerAngles({10, -12, 0});
  auto* cam = player->AddComponent<engine::Camera>();
  cam->fieldOfView = 62;
  const int pick = engine::Layers::NameToLayer("FpsPickCam");
  // Without this the carried box would be drawn by both cameras.
  cam->ShowLayer(pick, false);
  player->AddComponent<DemoWalker>();

  // The carried box is drawn by a second camera that clears only the depth, so it stays
  // in front of shelves and walls.
  engine::Object* pickCamObj = world.CreateObject("FpsPickCam", player);
  auto* pickCam = pickCamObj->AddComponent<engine::Camera>();
  pickCam->clearFlags = engine::CameraClearFlags::DepthOnly;
  // With the layer at index 8 the mask is 256, that one bit. EnsureLayers must have run before, as
  // a negative index cannot be used for the shift.
  pickCam->cullingMask = 1u << pick;
  pickCam->depth = 1;
  pickCam->fieldOfView = 55;
  engine::Object* hands = Group(player, "HandsPoint", {0.5f, -0.5f, 1.05f}, {8, -20, 4});
  hands->SetLayer(pick);
  auto* carried = Part(hands, "CarriedBox", PrimitiveKind::RoundedBox, {0, 0, 0}, {0.36f, 0.26f, 0.3f}, Hex(0xC49A6C));
  carried->material.texture = "cardboard";
  carried->material.textureScale = {3, 2};
  carried->roundness = 0.012f;
  // The box's top is at 0.13; the strip, 0.004 thick around 0.131, ends at 0.133 and so shows
  // above the cardboard.
  Part(hands, "Tape", PrimitiveKind::Box, {0, 0.131f, 0}, {0.07f, 0.004f, 0.305f}, Hex(0xE8D9B0));
}

void BuildLight(engine::World& world) {
  engine::Object* sun = world.CreateObject("Sun");
  sun->transform()->SetEulerAngles({46, 58, 0});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = Hex(0xFFF1DC);
  light->intensity = 1.0f;
  light->shadowStrength = 0.8f;
  auto& rs = engine::RenderSettings::Current();
  rs.skyTopColor = Hex(0x5B8FD9);
  rs.skyHorizonColor = Hex(0xD9E6F2);
  rs.groundColor = Hex(0x8C8577);
  rs.ambientLight = Hex(0x97A4BA);
  rs.exposure = 1.25f;
}

}  // namespace

void BuildDemoRoom(engine::World& world) {
  EnsureLayers();
  engine::Object* root = world.CreateObject("DemoRoom");
  BuildLight(world);
  BuildCamera(world);
  BuildRoom(world, root);
  BuildRacks(world, root);
  BuildBoxes(world, root);
  BuildCharacters(world, root);
  BuildPanel(world);
}

void AddDemoStock(engine::World& world, int count) {
  engine::Object* store = world.CreateObject("ExtraStock");
  // Rows of racks behind the room's back wall, each with its products.
  int made = 0;
  const engine::Color colours[] = {Hex(0xE4572E), Hex(0x29335C), Hex(0xF3A712), Hex(0x669BBC), Hex(0xA8C686)};
  // A full rack takes 4 x 22 = 88 items, so a count of 100 gives one full rack and 12 items on a
  // second. The inner loops test the count too, which stops the last rack mid-shelf; a count of
  // zero adds no rack.
  for (int rack = 0; made < count; ++rack) {
    // Eight racks to a row: rack 9 is column 1 of row 1, at x = -7.4 and z = 8.6.
    engine::Object* r = Group(store, "Rack", {-10.0f + 2.6f * static_cast<float>(rack % 8), 0, 7.0f + 1.6f * static_cast<float>(rack / 8)});
    Part(r, "Frame", PrimitiveKind::Box, {0, 1.0f, 0.22f}, {2.4f, 2.0f, 0.04f}, Hex(0xDADFE6));
    for (int shelf = 0; shelf < 4 && made < count; ++shelf) {
      const float y = 0.12f + 0.6f * static_cast<float>(shelf);
      Part(r, "Board", PrimitiveKind::RoundedBox, {0, y, 0}, {2.4f, 0.04f, 0.46f}, Hex(0xEEF1F4));
      for (int i = 0; i < 22 && made < count; ++i, ++made) {
        const float x = -1.1f + 0.105f * static_cast<float>(i);
        // The item's centre is 0.1 above the board's and half its height is 0.08, so it stands on
        // the board's top at y + 0.02.
        auto* item = Part(r, "Item", (made % 3) ? PrimitiveKind::Cylinder : PrimitiveKind::RoundedBox,
                          {x, y + 0.1f, -0.05f}, {0.085f, 0.16f, 0.085f}, colours[made % 5]);
        item->roundness = 0.01f;
      }
    }
  }
}

}  // namespace game
