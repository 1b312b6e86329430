#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "content/demo/DemoRoom.h"
#include "engine/core/World.h"
#include "render/GameApp.h"

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  const uint8_t* at(int x, int y) const { return &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3]; }
  // Mean colour of a block (top-left origin).
  std::array<float, 3> Mean(int x0, int y0, int x1, int y1) const {
    std::array<float, 3> m{0, 0, 0};
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++n)
        for (int c = 0; c < 3; ++c) m[c] += at(x, y)[c];
    for (float& v : m) v /= static_cast<float>(std::max(1, n));
    return m;
  }
  int Brightest(int x0, int y0, int x1, int y1) const {
    int best = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) best = std::max(best, at(x, y)[0] + at(x, y)[1] + at(x, y)[2]);
    return best;
  }
};

Picture Load(const std::string& path) {
  Picture p;
  int n = 0;
  unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &n, 3);
  if (data) p.px.assign(data, data + static_cast<size_t>(p.w) * static_cast<size_t>(p.h) * 3);
  stbi_image_free(data);
  return p;
}

// Renders the demo room through the game's own window loop, with SDL's off-screen driver.
TEST(RenderSmoke, DemoRoomScreenshotShowsTheSceneAndThePanel) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const auto dir = std::filesystem::temp_directory_path() / ("ws-render-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "demo.png").string();
  render::LaunchOptions opt;
  opt.screenshot = file;
  opt.frames = 3;
  opt.width = 960;
  opt.height = 540;
  const int code = render::GameApp::Run(opt, [](engine::World& world) {
    world.scenes().Register(game::kDemoRoomIndex, game::kDemoRoomScene, game::BuildDemoRoom);
    world.scenes().LoadScene(game::kDemoRoomScene);
    world.scenes().ProcessPending();
  });
  ASSERT_EQ(code, 0);
  const Picture pic = Load(file);
  std::filesystem::remove_all(dir);
  ASSERT_EQ(pic.w, 960);
  ASSERT_EQ(pic.h, 540);

  // Not blank: a lit, textured scene has many colours.
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 2 < pic.px.size(); i += 3)
    colours.insert(static_cast<uint32_t>(pic.px[i]) << 16 | static_cast<uint32_t>(pic.px[i + 1]) << 8 | pic.px[i + 2]);
  EXPECT_GT(colours.size(), 2000u);

  // The panel (top-left, 660 x 340 at 1920 x 1080: here half that) is dark blue-grey
  // under its title's white letters.
  const auto panel = pic.Mean(300, 150, 320, 165);
  EXPECT_LT(panel[0], 70);
  EXPECT_LT(panel[0], panel[2]);
  EXPECT_GT(pic.Brightest(30, 25, 170, 45), 3 * 235);  // "Whisker Street" in white
  // Right of the panel the scene shows: the racks, the floor, the sky.
  const auto floor = pic.Mean(200, 420, 260, 440);
  EXPECT_GT(floor[0] + floor[1] + floor[2], 3 * 120);
  const auto sky = pic.Mean(600, 2, 700, 10);
  EXPECT_GT(sky[2], sky[0]);
}

}  // namespace
