#include "render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/RenderSettings.h"
#include "render/DrawableCache.h"
#include "render/HiddenWindow.h"
#include "render/Renderer.h"

namespace {

using engine::Color;
using engine::MeshRenderer;
using engine::PrimitiveKind;
using engine::Vector3;

constexpr int kWidth = 320, kHeight = 180;

// A camera looking along +Z over a green background, with the sun behind it.
class SceneRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(render::testing::HiddenWindow());
    renderer = std::make_unique<render::Renderer>();  // needs the window's GL context
    ASSERT_TRUE(renderer->Init());
    engine::Object* eye = world.CreateObject("Eye");
    auto* cam = eye->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 1, 0, 1};
    engine::Object* sun = world.CreateObject("Sun");
    sun->transform()->SetEulerAngles({50, 20, 0});
    sun->AddComponent<engine::Light>();
  }
  MeshRenderer* Shape(const std::string& name, const Vector3& at, const Vector3& size, const Color& colour) {
    engine::Object* o = world.CreateObject(name);
    o->transform()->SetPosition(at);
    o->transform()->SetLocalScale(size);
    return o->AddComponent<MeshRenderer>(PrimitiveKind::Box, colour);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.Step(1.0f / 60);
      renderer->RenderFrame(world, kWidth, kHeight, 1.0f / 60);
    }
  }
  void Settle() { Frames(render::DrawableCache::kSettleFrames + 2); }
  // The colour at a point of the picture, from the bottom left.
  static std::array<int, 3> Pixel(int x, int y) {
    unsigned char px[4] = {0, 0, 0, 0};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return {px[0], px[1], px[2]};
  }
  static std::array<int, 3> Centre() { return Pixel(kWidth / 2, kHeight / 2); }
  static bool Reddish(const std::array<int, 3>& c) { return c[0] > 2 * c[1] && c[0] > 2 * c[2]; }
  static bool Background(const std::array<int, 3>& c) { return c[1] > 200 && c[0] < 60 && c[2] < 60; }
  engine::RenderSettings& settings() { return world.System<engine::RenderSettings>(); }

  engine::World world;
  std::unique_ptr<render::Renderer> renderer;
};

// A standing shape is drawn from a batch kept on the GPU; whatever happens to it afterwards
// shows in the very next frame.
TEST_F(SceneRendererTest, StandingShapesAreBatchedAndEveryChangeShowsAtOnce) {
  struct Case {
    const char* what;
    void (*change)(engine::World&, MeshRenderer*);
    bool stillRed;
  };
  const Case cases[] = {
      {"nothing", [](engine::World&, MeshRenderer*) {}, true},
      {"recoloured", [](engine::World&, MeshRenderer* r) { r->material.color = {0, 0, 1, 1}; }, false},
      {"moved away", [](engine::World&, MeshRenderer* r) { r->transform()->SetPosition({40, 0, 5}); }, false},
      {"disabled", [](engine::World&, MeshRenderer* r) { r->SetEnabled(false); }, false},
      {"destroyed", [](engine::World& w, MeshRenderer* r) { w.Destroy(r->object()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MeshRenderer* shape = Shape(c.what, {0, 0, 4}, {1, 1, 1}, {1, 0, 0, 1});
    Settle();
    EXPECT_GT(renderer->stats().staticBatches, 0);
    EXPECT_TRUE(Reddish(Centre()));
    c.change(world, shape);
    Frames(1);
    EXPECT_EQ(Reddish(Centre()), c.stillRed);
    if (c.stillRed) world.Destroy(shape->object());
    else if (engine::Object* left = world.Find(c.what)) world.Destroy(left);
    Frames(1);
  }
}

TEST_F(SceneRendererTest, SmallShapesStayOutOfTheShadowMapAndShadowsOffDrawNone) {
  Shape("Box", {0, 0, 5}, {1, 1, 1}, {1, 0, 0, 1});
  for (int i = 0; i < 6; ++i)
    Shape("Tin", {-1.5f + 0.5f * static_cast<float>(i), -0.8f, 4}, {0.08f, 0.15f, 0.08f}, {1, 1, 1, 1});
  struct Case {
    engine::ShadowQuality quality;
    float minSize;
    int casters;
  };
  const Case cases[] = {
      {engine::ShadowQuality::Medium, 0.2f, 1},  // the box alone
      {engine::ShadowQuality::Medium, 0.0f, 7},  // the tins as well
      {engine::ShadowQuality::Low, 0.2f, 1},
      {engine::ShadowQuality::High, 0.2f, 1},
      {engine::ShadowQuality::Off, 0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::ShadowQualityName(c.quality) + std::string(" ") + std::to_string(c.minSize));
    settings().shadowQuality = c.quality;
    settings().shadowCasterMinSize = c.minSize;
    Frames(1);
    EXPECT_EQ(renderer->stats().shadowInstances, c.casters);
    Settle();  // the same from the static batches
    EXPECT_EQ(renderer->stats().shadowInstances, c.casters);
    EXPECT_TRUE(Reddish(Centre()));
  }
}

// At any scale the scene is stretched over the whole window: the box stays in the middle and
// the background reaches every corner.
TEST_F(SceneRendererTest, ScaledSceneStillFillsTheWindow) {
  Shape("Box", {0, 0, 5}, {1, 1, 1}, {1, 0, 0, 1});
  for (float scale : {1.0f, 0.75f, 0.5f, 0.1f}) {
    SCOPED_TRACE(scale);
    settings().renderScale = scale;
    Frames(1);
    // Nothing of the last frame may stay in the window's picture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Frames(1);
    EXPECT_TRUE(Reddish(Centre()));
    const std::pair<int, int> corners[] = {{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}};
    for (auto [x, y] : corners) EXPECT_TRUE(Background(Pixel(x, y))) << x << ", " << y;
  }
}

}  // namespace
