#include "engine/platform/LocalWebRequest.h"

#include <gtest/gtest.h>

#include <optional>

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
