/*
 * Checks the camera's conversions between screen and scene, the choice and order of cameras in a
 * world, and layer masks. Screen positions are in pixels with y growing upwards, and the z of a
 * converted point tells how far ahead of the camera it lies. Each test gets a fresh fixture and so
 * its own World, in which MakeCamera places the cameras.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  Camera* MakeCamera(const Vector3& at, const Vector3& euler, float fov) {
    Object* o = world.CreateObject("Cam");
    o->transform()->SetPosition(at);
    o->transform()->SetEulerAngles(euler);
    auto* c = o->AddComponent<Camera>();
    c->fieldOfView = fov;
    return c;
  }
  World world;
};

TEST_F(CameraTest, ScreenPointsAndRaysRoundTrip) {
  struct Setup {
    Vector3 at, euler;
    float fov;
    Vector2 screen;
  };
  // A level view, a turned and tilted one, and a portrait screen with roll, so that a mistake in
  // one axis or in the aspect ratio shows up.
  const Setup setups[] = {{{0, 1.6f, 0}, {0, 0, 0}, 60, {1920, 1080}},
                          {{3, 2, -4}, {25, 130, 0}, 45, {1280, 720}},
                          {{-1, 0.5f, 2}, {-10, -75, 5}, 75, {1080, 2340}}};
  const Vector2 points[] = {{0, 0}, {0.5f, 0.5f}, {0.9f, 0.2f}, {0.1f, 0.95f}};
  for (const Setup& s : setups) {
    Camera* cam = MakeCamera(s.at, s.euler, s.fov);
    for (const Vector2& f : points)
      for (float depth : {0.5f, 3.0f, 40.0f}) {
        // Points are fractions of the screen: {0.9, 0.2} on 1920x1080 is pixel (1728, 216).
        const Vector2 px = f * s.screen;
        const Ray ray = cam->ScreenPointToRay(px, s.screen);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        // A point along the ray comes back at the same pixel, in front of the camera.
        const Vector3 world = ray.GetPoint(depth);
        const Vector3 back = cam->WorldToScreenPoint(world, s.screen);
        EXPECT_NEAR(back.x, px.x, 0.05f);
        EXPECT_NEAR(back.y, px.y, 0.05f);
        EXPECT_GT(back.z, 0);
        // And the screen point at that depth is the same scene point.
        const Vector3 again = cam->ScreenToWorldPoint(back, s.screen);
        // Float error grows with distance, so the tolerance does too: 0.001 up to depth 1 and 0.04
        // at depth 40.
        EXPECT_NEAR(glm::length(again - world), 0, 1e-3f * std::max(1.0f, depth));
      }
  }
}

TEST_F(CameraTest, CentreRayLooksForwardAndScreenYGoesUp) {
  Camera* cam = MakeCamera({0, 0, 0}, {0, 90, 0}, 60);  // facing +X
  const Ray ray = cam->ScreenPointToRay({960, 540}, {1920, 1080});
  EXPECT_NEAR(ray.direction.x, 1, 1e-5f);
  const Vector3 above = cam->WorldToScreenPoint({5, 1, 0}, {1920, 1080});
  EXPECT_GT(above.y, 540);
  // With +X forward and Y up, +Z is to the left: left-handed.
  const Vector3 left = cam->WorldToScreenPoint({5, 0, 1}, {1920, 1080});
  EXPECT_LT(left.x, 960);
  EXPECT_NEAR(above.z, 5, 1e-4f);
  // A point behind the camera gets a negative z, which is how callers can tell it from one in
  // front.
  EXPECT_LT(cam->WorldToScreenPoint({-5, 0, 0}, {1920, 1080}).z, 0);
}

TEST_F(CameraTest, DefaultScreenSizeComesFromTheScreen) {
  // The calls below pass no size, so 800x600 must be picked up from here and the centre falls on
  // (400, 300).
  world.System<Screen>().SetSize(800, 600);
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
  const Vector3 c = cam->WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(c.x, 400, 1e-3f);
  EXPECT_NEAR(c.y, 300, 1e-3f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndCamerasDrawByDepth) {
  // Created before main but given a higher depth, so creation order alone would give the wrong
  // list.
  Camera* overlay = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
  overlay->depth = 1;
  Camera* main = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
  main->object()->SetTag("MainCamera");
  Camera* counter = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
  counter->depth = 2;
  counter->SetEnabled(false);
  EXPECT_EQ(Camera::main(), main);
  EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{main, overlay}));
  counter->SetEnabled(true);
  // Deactivating the object takes its camera out of the list although the camera itself is still
  // enabled.
  main->object()->SetActive(false);
  EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{overlay, counter}));
  EXPECT_EQ(Camera::main(), overlay);  // no tagged camera left: the first drawn
}

TEST_F(CameraTest, CullingMaskShowsAndHidesLayers) {
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
  cam->ShowLayer(8, false);
  EXPECT_FALSE(cam->SeesLayer(8));
  EXPECT_TRUE(cam->SeesLayer(0));
  // Assigning the mask replaces all of it: only bit 8 is set, so layer 0 disappears.
  cam->cullingMask = 1u << 8;
  EXPECT_TRUE(cam->SeesLayer(8));
  EXPECT_FALSE(cam->SeesLayer(0));
  // A layer number beyond the mask's bits counts as not seen; shifting a 32-bit value by 40 would
  // be undefined.
  EXPECT_FALSE(cam->SeesLayer(40));
}

}  // namespace
