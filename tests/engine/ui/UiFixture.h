#pragma once
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"

// A world with one canvas laid out for 1920 x 1080 on a screen of the same size, so that
// canvas units are screen pixels.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    world.System<engine::Screen>().SetSize(1920, 1080);
    canvas = engine::ui::UIBuilder::Canvas(world, "Canvas");
  }
  engine::ui::UISystem& ui() { return engine::ui::UISystem::Of(world); }
  void Layout() { ui().UpdateLayout(); }

  engine::World world;
  engine::Object* canvas = nullptr;
};
