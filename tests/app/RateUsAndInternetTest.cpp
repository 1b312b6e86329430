// The rating prompt's levels and its never-again, and the no-internet notice.
#include <string>
#include <vector>

#include "app/InternetChecker.h"
#include "app/RateUs.h"
#include "app/ShellFixture.h"
#include "data/SharedGameData.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/WebAccess.h"

namespace game::testing {
namespace {

using engine::PlayerPrefs;

// A prompt with its panel and five stars, and a hook that collects the store page's address. The
// store level lives in shared data outside the world, so TearDown sets it back to 1 for the tests
// that follow.
class RateUsTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    engine::UrlOpener::SetHook([this](const std::string& url) { opened.push_back(url); });
    panel = world->CreateObject("RateUsPanel");
    panel->SetActive(false);
    rate = world->CreateObject("Rate")->AddComponent<RateUs>();
    rate->rateUsPanel = panel;
    rate->storePageLink = "https://shop.example/whisker-street";
    for (int i = 0; i < 5; ++i) rate->starList.push_back(world->CreateObject("Star")->AddComponent<engine::ui::Image>());
  }
  void TearDown() override {
    engine::UrlOpener::SetHook({});
    SharedGameData::Instance().storeGlobalData->storeLevel = 1;
    ShellFixture::TearDown();
  }
  // Tells whether the prompt opens at this level. The panel is closed again after the look, so
  // that the next call starts from a hidden panel and an earlier opening cannot count for it.
  bool OpensAtLevel(int level) {
    SharedGameData::Instance().storeGlobalData->storeLevel = level;
    rate->OpenRateUsPanel();
    const bool open = panel->activeSelf();
    rate->CloseRateUsPanel();
    return open;
  }

  engine::Object* panel = nullptr;
  RateUs* rate = nullptr;
  std::vector<std::string> opened;
};

TEST_F(RateUsTest, AsksAtOddLevelsFromThreeUntilARatingIsSentThenNever) {
  // Closing without a rating does not stop the asking: level 3 opens and is closed, and level 5
  // still opens. Level 1 is odd but too low, while 4 and 8 are high enough but even.
  const std::vector<std::pair<int, bool>> levels = {{1, false}, {2, false}, {3, true}, {4, false}, {5, true}, {8, false}};
  for (const auto& [level, asks] : levels) EXPECT_EQ(OpensAtLevel(level), asks) << "level " << level;

  SharedGameData::Instance().storeGlobalData->storeLevel = 3;
  rate->OpenRateUsPanel();
  rate->OnStarClick(4);
  std::vector<std::string> looks;
  for (auto& star : rate->starList) looks.push_back(star->sprite);
  EXPECT_EQ(looks, (std::vector<std::string>{"star_full", "star_full", "star_full", "star_full", "star_empty"}));
  // Going from four stars to two must also empty stars already filled. Index 2 is the third star,
  // the first one past the new rating.
  rate->OnStarClick(2);
  EXPECT_EQ(rate->starList[2]->sprite, "star_empty") << "fewer stars after more";
  rate->SubmitRating();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(opened, std::vector<std::string>{"https://shop.example/whisker-street"});
  EXPECT_EQ(PlayerPrefs::GetInt("RateUsShown"), 1);
  // Reads the preferences afresh, so the refusal at 3, 5 and 7, levels that would otherwise ask,
  // has to rest on the stored flag.
  PlayerPrefs::Reload();
  for (int level : {3, 5, 7}) EXPECT_FALSE(OpensAtLevel(level)) << "never again, level " << level;
}

TEST_F(RateUsTest, AStorePageThatCannotBeOpenedIsLoggedAndTheRatingStillCounts) {
  // With no address nothing can be opened, yet the panel must close and the flag must be set, or
  // the player would be asked again.
  rate->storePageLink = "";
  SharedGameData::Instance().storeGlobalData->storeLevel = 3;
  rate->OpenRateUsPanel();
  rate->SubmitRating();
  EXPECT_NE(LogText().find("Failed to open the Rate Us dialog."), std::string::npos);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("RateUsShown"), 1);
}

class InternetCheckerTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    notice = world->CreateObject("NoInternetPanel");
    notice->SetActive(false);
    checker = world->CreateObject("Checker")->AddComponent<InternetChecker>();
    checker->noInternetPanel = notice;
    checker->urlToPing = "https://www.example.com/";
  }
  engine::LocalWebRequest& Web() { return *world->System<engine::WebAccess>().local(); }

  engine::Object* notice = nullptr;
  InternetChecker* checker = nullptr;
};

TEST_F(InternetCheckerTest, ShowsTheNoticeWithinOneIntervalAndHidesItAtTheFirstAnswer) {
  Web().SetSetting("offline");
  StepSeconds(0.1f);
  EXPECT_TRUE(notice->activeSelf()) << "the first check is at start";
  Web().SetSetting("online");
  // Ends 0.4 seconds before the second check is due, as 0.1 seconds have already passed. The next
  // second crosses that moment and ends 0.6 seconds after it.
  StepSeconds(checker->checkInterval - 0.5f);
  EXPECT_TRUE(notice->activeSelf()) << "not asked again before the interval";
  StepSeconds(1.0f);
  EXPECT_FALSE(notice->activeSelf()) << "hidden at the first check that is answered";
  Web().SetSetting("offline");
  world->time().timeScale = 0;  // a paused game keeps checking
  // The time since the start is now two intervals and 0.7 seconds, so the third check has been
  // made although game time stood still.
  StepSeconds(checker->checkInterval + 0.1f);
  EXPECT_TRUE(notice->activeSelf());
  // One request for each check: nothing is asked twice and no check is skipped.
  EXPECT_EQ(Web().requestCount(), checker->checks());
  EXPECT_GE(checker->checks(), 3);
}

}  // namespace
}  // namespace game::testing
