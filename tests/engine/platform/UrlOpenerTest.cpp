/*
 * Checks which addresses are accepted and how an accepted one is handed to the system. The
 * fixture's tests replace the launch with a hook that records addresses; the launch test installs
 * no hook, so a real process starts and has to be waited for.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/EnvVar.h"
#include "engine/platform/TempFolder.h"

using namespace engine;
using engine::testing::EnvVar;
using engine::testing::TempFolder;

namespace {

class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UrlOpener::SetHook([this](const std::string& url) { opened.push_back(url); });
  }
  // The hook captures this, so it must be removed before the fixture is destroyed.
  void TearDown() override { UrlOpener::SetHook({}); }
  std::vector<std::string> opened;
};

}  // namespace

TEST_F(UrlOpenerTest, OnlyHttpsAddressesAreOpened) {
  const std::vector<std::string> refused{"", "https://", "http://example.org", "file:///etc/passwd",
                                         "javascript:alert(1)", " https://example.org", "example.org"};
  for (const auto& url : refused) {
    Log::Clear();
    EXPECT_FALSE(UrlOpener::Open(url)) << url;
    EXPECT_TRUE(Log::Contains("address not opened")) << url;
  }
  EXPECT_TRUE(opened.empty());

  EXPECT_TRUE(UrlOpener::Open("https://example.org/privacy"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
}

TEST(UrlOpenerLaunchTest, TheAddressReachesXdgOpenAsOneArgumentWithoutAShell) {
  // A stand-in xdg-open found first on PATH records its arguments.
  TempFolder dir;
  const auto record = dir / "args.txt";
  const auto script = dir / "xdg-open";
  // The script writes to a .part file and renames it, so the record is complete as soon as it
  // exists and the polling loop cannot read half of it.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record.string() + ".part'\nmv '" +
                               record.string() + ".part' '" + record.string() + "'\n";
  chmod(script.c_str(), 0755);
  EnvVar path("PATH", (dir.path().string() + ":/usr/bin:/bin").c_str());

  // A shell would split this at the space, semicolon and ampersand and run touch, creating the
  // file checked for at the end.
  const std::string url = "https://example.org/a b;touch " + (dir / "pwned").string() + "&$(id)";
  ASSERT_TRUE(UrlOpener::Open(url));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The leading 1 is the script's argument count.
  EXPECT_EQ(AtomicFile::Read(record), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}
