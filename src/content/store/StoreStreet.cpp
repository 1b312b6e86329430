// Outside the shop: the sidewalk where deliveries arrive and customers walk, the road with
// its two traffic lanes, and the houses across the street.
#include "content/store/StoreParts.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace game::store_parts {

using engine::PrimitiveKind;

namespace {

void BuildPaths(engine::Object* street) {
  // Customers come along the sidewalk from either end and turn in at the door; they leave
  // the same way. Each path ends (or starts) in front of the door.
  engine::Object* streetPaths = Group(street, "StreetPaths", {0, 0, 0});
  Path(streetPaths, "StreetPath0", {{-21, 0, -6.4f}, {-8, 0, -6.4f}, {2.6f, 0, -6.2f}, {3.5f, 0, -5.7f}});
  Path(streetPaths, "StreetPath1", {{21, 0, -6.9f}, {9, 0, -6.9f}, {4.4f, 0, -6.2f}, {3.5f, 0, -5.7f}});
  Path(streetPaths, "StreetPath2", {{-21, 0, -7.3f}, {-6, 0, -7.3f}, {2.2f, 0, -6.6f}, {3.5f, 0, -5.7f}});
  Path(streetPaths, "StreetPath3", {{21, 0, -6.2f}, {7, 0, -6.2f}, {4.8f, 0, -5.9f}, {3.5f, 0, -5.7f}});
  engine::Object* exitPaths = Group(street, "ExitPaths", {0, 0, 0});
  Path(exitPaths, "ExitPath0", {{3.5f, 0, -5.8f}, {2.0f, 0, -6.8f}, {-8, 0, -6.8f}, {-21, 0, -6.8f}});
  Path(exitPaths, "ExitPath1", {{3.5f, 0, -5.8f}, {5.0f, 0, -6.5f}, {9, 0, -6.5f}, {21, 0, -6.5f}});
  Path(exitPaths, "ExitPath2", {{3.5f, 0, -5.8f}, {2.4f, 0, -7.5f}, {-6, 0, -7.5f}, {-21, 0, -7.5f}});
  Path(exitPaths, "ExitPath3", {{3.5f, 0, -5.8f}, {4.6f, 0, -7.4f}, {7, 0, -7.4f}, {21, 0, -7.4f}});

  engine::Object* delivery = Group(street, "DeliveryPoints", {0, 0, 0});
  Group(delivery, "DeliveryPoint0", {1.6f, 0, -6.3f});
  Group(delivery, "DeliveryPoint1", {5.3f, 0, -6.3f});
  Group(delivery, "DeliveryPoint2", {1.6f, 0, -7.3f});

  // Cars keep to their lane and are removed at the far end.
  engine::Object* traffic = Group(street, "TrafficPaths", {0, 0, 0});
  Path(traffic, "TrafficPathA", {{-34, 0, -10.2f}, {-12, 0, -10.2f}, {12, 0, -10.2f}, {34, 0, -10.2f}});
  Path(traffic, "TrafficPathB", {{34, 0, -12.8f}, {12, 0, -12.8f}, {-12, 0, -12.8f}, {-34, 0, -12.8f}});
}

void BuildHouse(engine::Object* street, int i, float x) {
  const engine::Color walls[] = {Hex(0xE8C39E), Hex(0xB7D3DF), Hex(0xD9B8C4), Hex(0xC5D6A8)};
  engine::Object* house = Group(street, "House" + std::to_string(i), {x, 0, -19.0f});
  Part(house, "Body", PrimitiveKind::Box, {0, 2.2f, 0}, {6.5f, 4.4f, 5}, walls[i % 4]);
  Part(house, "Roof", PrimitiveKind::Box, {0, 4.6f, 0}, {6.9f, 0.4f, 5.4f}, Hex(0x7A4E3A));
  for (int w = 0; w < 3; ++w)
    Part(house, "Window" + std::to_string(w), PrimitiveKind::Box, {-2.0f + 2.0f * static_cast<float>(w), 2.8f, 2.51f},
         {1.0f, 1.1f, 0.02f}, Hex(0x9FC7DB))->material.emission = Hex(0x202830);
}

void BuildTree(engine::Object* street, int i, float x) {
  engine::Object* tree = Group(street, "Tree" + std::to_string(i), {x, 0, -8.1f});
  Solid(tree, "Trunk", PrimitiveKind::Cylinder, {0, 0.8f, 0}, {0.22f, 1.6f, 0.22f}, Hex(0x6D4C41));
  Part(tree, "Crown", PrimitiveKind::Sphere, {0, 2.2f, 0}, {1.6f, 1.5f, 1.6f}, Hex(0x5E9E52));
}

// Only the sidewalk is ground: an unseen rail along its open edges (the kerb, both ends, and
// the lawn either side of the shop) keeps the player and what rolls there from stepping off
// into the road or the grass, where nothing holds them up.
void BuildRails(engine::Object* street) {
  struct Rail {
    const char* name;
    engine::Vector3 center, size;
  };
  const Rail rails[] = {
      {"KerbRail", {0, 1.0f, -8.3f}, {46.4f, 2.0f, 0.2f}},
      {"WestEndRail", {-23.1f, 1.0f, -6.7f}, {0.2f, 2.0f, 3.2f}},
      {"EastEndRail", {23.1f, 1.0f, -6.7f}, {0.2f, 2.0f, 3.2f}},
      {"WestLawnRail", {-14.7f, 1.0f, -5.1f}, {17.0f, 2.0f, 0.2f}},
      {"EastLawnRail", {14.7f, 1.0f, -5.1f}, {17.0f, 2.0f, 0.2f}},
  };
  engine::Object* group = Group(street, "SidewalkRails", {0, 0, 0});
  for (const Rail& r : rails) Group(group, r.name, r.center)->AddComponent<engine::BoxCollider>()->SetSize(r.size);
}

}  // namespace

engine::Object* BuildStreet(engine::Object* root) {
  engine::Object* street = Group(root, "Street", {0, 0, 0});
  engine::MeshRenderer* sidewalk = Ground(street, "Sidewalk", {0, -0.04f, -6.7f}, {46, 0.08f, 3.0f}, Hex(0xC9C4BA));
  sidewalk->material.texture = "tiles";
  sidewalk->material.textureScale = {46, 3};
  Part(street, "Kerb", PrimitiveKind::Box, {0, -0.02f, -8.25f}, {46, 0.12f, 0.2f}, Hex(0x9E9A93));
  engine::MeshRenderer* road = Part(street, "Road", PrimitiveKind::Box, {0, -0.1f, -11.5f}, {70, 0.1f, 6.3f}, Hex(0x4A4D52));
  road->castShadows = false;
  engine::MeshRenderer* lines = Part(street, "LaneLine", PrimitiveKind::Box, {0, -0.045f, -11.5f}, {70, 0.01f, 0.15f}, Hex(0xF2F2F2));
  lines->material.texture = "road_line";
  lines->material.textureScale = {35, 1};
  Part(street, "FarSidewalk", PrimitiveKind::Box, {0, -0.04f, -15.6f}, {70, 0.08f, 2.0f}, Hex(0xC9C4BA))->castShadows = false;
  Part(street, "Lawn", PrimitiveKind::Box, {0, -0.12f, 0}, {90, 0.1f, 60}, Hex(0x8DBF6A))->castShadows = false;
  for (int i = 0; i < 4; ++i) BuildHouse(street, i, -21.0f + 14.0f * static_cast<float>(i));
  BuildTree(street, 0, -3.5f);
  BuildTree(street, 1, 9.0f);
  BuildTree(street, 2, -12.0f);
  BuildPaths(street);
  BuildRails(street);
  return street;
}

}  // namespace game::store_parts
