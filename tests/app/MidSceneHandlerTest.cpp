/*
 * Presses the buttons of the menu scene through their handler methods and checks which screen
 * shows, which event is reported, which address is opened and whether a quit was asked for. The
 * fixture supplies three plain objects as screens, with just the play screen shown, and a hook
 * that collects addresses so that no browser opens. The handler takes the screens as fields, so
 * they are set before the first step.
 */
#include "app/MidSceneHandler.h"

#include "app/AdRequests.h"
#include "app/GA_Manager.h"
#include "app/GameBootstrap.h"
#include "app/ShellFixture.h"
#include "content/LastingServices.h"
#include "engine/platform/UrlOpener.h"

namespace game::testing {
namespace {

class MidSceneHandlerTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    MakeAnalyticsServices(*world);
    handler = world->CreateObject("Handlers")->AddComponent<MidSceneHandler>();
    // Loops over the addresses of the members, so that each new object is stored in the fixture's
    // own pointer.
    for (auto** screen : {&play, &loading, &exit}) {
      *screen = world->CreateObject("Screen");
      (*screen)->SetActive(screen == &play);
    }
    handler->playScreen = play;
    handler->loadingScreen = loading;
    handler->exitScreen = exit;
    engine::UrlOpener::SetHook([this](const std::string& url) { opened.push_back(url); });
    Step();
  }
  void TearDown() override {
    // The hook captures this fixture, so it is removed before the fixture goes away.
    engine::UrlOpener::SetHook({});
    ShellFixture::TearDown();
  }

  MidSceneHandler* handler = nullptr;
  engine::Object *play = nullptr, *loading = nullptr, *exit = nullptr;
  std::vector<std::string> opened;
};

TEST_F(MidSceneHandlerTest, PlayShowsTheLoadingScreenAndReportsIt) {
  handler->OnClickPlay();
  EXPECT_FALSE(play->activeSelf());
  EXPECT_TRUE(loading->activeSelf());
  // Comparing the whole list also shows that Play reports nothing else.
  EXPECT_EQ(EventNames(), std::vector<std::string>{"mainmenu_to_gameplay"});
}

TEST_F(MidSceneHandlerTest, OnlyHttpsAddressesAreOpened) {
  struct Case {
    const char* address;
    bool opens;
  };
  const Case cases[] = {{"https://example.org/whisker-street", true},
                        {"", false},
                        {"http://example.org/", false},
                        {"file:///etc/passwd", false},
                        {"javascript:alert(1)", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    opened.clear();
    // Both links get the same address, so a row ends with two openings or none; one would mean the
    // two buttons apply different rules.
    handler->moreGameLink = c.address;
    handler->storePageLink = c.address;
    handler->OnClickMoreGames();
    handler->OnClickRate();
    EXPECT_EQ(opened.size(), c.opens ? 2u : 0u);
  }
}

TEST_F(MidSceneHandlerTest, ExitAsksAndNoClosesWithAnInterstitialRequest) {
  int requests = 0;
  const auto id = AdRequests::interstitial().Subscribe([&] { ++requests; });
  handler->OnClickExit();
  EXPECT_TRUE(exit->activeSelf());
  handler->OnClickNo();
  // The callback counts into a local variable, so it must not stay subscribed past this test.
  AdRequests::interstitial().Unsubscribe(id);
  EXPECT_FALSE(exit->activeSelf());
  EXPECT_EQ(requests, 1);
  // Answering No just closes the question; the request to quit belongs to Yes.
  EXPECT_FALSE(GameBootstrap::QuitRequested());
}

TEST_F(MidSceneHandlerTest, YesAsksTheProgramToQuit) {
  handler->OnClickExit();
  handler->OnClickYes();
  EXPECT_TRUE(GameBootstrap::QuitRequested());
}

}  // namespace
}  // namespace game::testing
