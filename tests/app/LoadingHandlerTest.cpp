/*
 * Calls the loading screen's two advert steps by hand and watches what leaves the handler:
 * requests through AdRequests, an analytics event and log lines. The fixture subscribes counters
 * to both requests before a test runs and removes them afterwards. The screen stays inactive
 * throughout, so the counts come from the direct calls.
 */
#include "app/LoadingHandler.h"

#include "app/AdRequests.h"
#include "app/ShellFixture.h"
#include "content/LastingServices.h"

namespace game::testing {
namespace {

class LoadingHandlerTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    MakeAnalyticsServices(*world);
    engine::Object* screen = world->CreateObject("Loading");
    screen->SetActive(false);  // its routine is not what these tests look at
    handler = screen->AddComponent<LoadingHandler>();
    appOpenId = AdRequests::appOpen().Subscribe([this] { ++appOpens; });
    bannerId = AdRequests::banner().Subscribe([this] { ++banners; });
    Step();
  }
  void TearDown() override {
    // The subscriptions capture this fixture and the request lists are reached without the world,
    // so they must be removed before the fixture is gone.
    AdRequests::appOpen().Unsubscribe(appOpenId);
    AdRequests::banner().Unsubscribe(bannerId);
    ShellFixture::TearDown();
  }

  LoadingHandler* handler = nullptr;
  int appOpens = 0, banners = 0;
  engine::Event<>::Id appOpenId = 0, bannerId = 0;
};

TEST_F(LoadingHandlerTest, ShowAppOpenReportsAndAsksForTheAdvertOnlyWhenSetTo) {
  for (bool useAppOpen : {false, true}) {
    SCOPED_TRACE(useAppOpen);
    engine::Log::Clear();
    appOpens = 0;
    // Events pile up over both rounds, so the count is compared with the one before the call;
    // appOpens is simply reset.
    const int before = CountEvents("splash_to_gameplay");
    handler->useAppOpen = useAppOpen;
    handler->ShowAppOpen();
    EXPECT_EQ(CountEvents("splash_to_gameplay"), before + 1);
    EXPECT_EQ(appOpens, useAppOpen ? 1 : 0);
    EXPECT_TRUE(engine::Log::Contains("Start App Open Called"));
  }
}

TEST_F(LoadingHandlerTest, ShowBannerAsksForTheBanner) {
  handler->ShowBanner();
  EXPECT_EQ(banners, 1);
  EXPECT_TRUE(engine::Log::Contains("Start Banner Called"));
  // Unlike the app-open step, asking for the banner reports no event.
  EXPECT_TRUE(Analytics().events().empty());
}

}  // namespace
}  // namespace game::testing
