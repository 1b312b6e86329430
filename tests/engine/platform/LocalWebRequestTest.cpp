#include "engine/platform/LocalWebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/platform/NetworkWebRequest.h"

#include "engine/platform/Log.h"

using namespace engine;

TEST(LocalWebRequestTest, AnswersFromItsSettingWithoutTheNetwork) {
  LocalWebRequest web;
  std::optional<bool> answer;
  IWebRequest& request = web;
  request.Get("https://example.org", [&](bool ok) { answer = ok; });
  EXPECT_EQ(answer, true);

  ASSERT_TRUE(web.SetSetting("offline"));
  request.Get("https://example.org", [&](bool ok) { answer = ok; });
  EXPECT_EQ(answer, false);

  Log::Clear();
  EXPECT_FALSE(web.SetSetting("sometimes"));
  EXPECT_TRUE(Log::Contains("sometimes"));
  EXPECT_FALSE(web.online());
  EXPECT_EQ(web.requestCount(), 2);

  LocalWebRequest offline("offline");
  offline.Get("https://example.org", [&](bool ok) { answer = ok; });
  EXPECT_EQ(answer, false);
}

// The network's request never holds the caller: the answer comes at a later Poll, and an
// address that is not https:// is never asked and counts as not reachable.
TEST(NetworkWebRequestTest, AnswersAtALaterPollAndRefusesAnythingButHttps) {
  NetworkWebRequest web;
  int answers = 0;
  bool ok = true;
  web.Get("ftp://files.example/", [&](bool reached) {
    ++answers;
    ok = reached;
  });
  EXPECT_EQ(answers, 0) << "not answered inside Get";
  for (int i = 0; i < 2000 && answers == 0; ++i) {
    web.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(ok);
  web.Poll();
  EXPECT_EQ(answers, 1) << "each answer is handed over once";
}
