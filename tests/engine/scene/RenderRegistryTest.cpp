/*
 * Checks that a world's render registry lists the mesh renderers that are to be drawn, and leaves
 * them out when their objects are hidden, disabled, destroyed or templates. Each check reads the
 * list afresh from the world, so it sees the state after the latest change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/RenderRegistry.h"

using namespace engine;

namespace {

// Compares addresses only, so it can also be asked about a renderer that has been destroyed.
bool Listed(World& w, const MeshRenderer* r) {
  const auto& items = RenderRegistry::Of(w).renderers.items();
  return std::find(items.begin(), items.end(), r) != items.end();
}

TEST(RenderRegistry, ListsExactlyTheRenderersThatShow) {
  World world;
  Object* shelf = world.CreateObject("Shelf");
  auto* a = world.CreateObject("A", shelf)->AddComponent<MeshRenderer>();
  auto* b = world.CreateObject("B", shelf)->AddComponent<MeshRenderer>();
  auto* c = world.CreateObject("C")->AddComponent<MeshRenderer>();
  EXPECT_EQ(RenderRegistry::Of(world).renderers.items().size(), 3u);
  shelf->SetActive(false);
  EXPECT_FALSE(Listed(world, a));
  EXPECT_FALSE(Listed(world, b));
  EXPECT_TRUE(Listed(world, c));
  c->SetEnabled(false);
  EXPECT_FALSE(Listed(world, c));
  shelf->SetActive(true);
  world.Destroy(a->object());
  // Destroy takes effect at the end of a frame, so one step is run before looking.
  world.Step(0.02f);
  EXPECT_FALSE(Listed(world, a));
  EXPECT_TRUE(Listed(world, b));
  // b alone is left: a is gone and c is still disabled.
  EXPECT_EQ(RenderRegistry::Of(world).renderers.items().size(), 1u);
}

TEST(RenderRegistry, TemplatesDrawNothingAndTheirCopiesDraw) {
  World world;
  Object* tmpl = world.CreateTemplate("Can");
  tmpl->AddComponent<MeshRenderer>(PrimitiveKind::Cylinder);
  EXPECT_TRUE(RenderRegistry::Of(world).renderers.items().empty());
  Object* a = world.Instantiate(tmpl);
  Object* b = world.Instantiate(tmpl);
  EXPECT_TRUE(Listed(world, a->GetComponent<MeshRenderer>()));
  EXPECT_TRUE(Listed(world, b->GetComponent<MeshRenderer>()));
  EXPECT_EQ(RenderRegistry::Of(world).renderers.items().size(), 2u);
}

}  // namespace
