// The advert glue over the local advertising network: loads that answer after a short
// wait, rewarded cards that pay only when watched to the end, banners and the switch.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/AdsManager.h"
#include "app/AdsOnOff.h"
#include "app/AdvertCard.h"
#include "content/ads/AdvertScreens.h"
#include "engine/core/Object.h"
#include "engine/scene/Screen.h"

namespace game::testing {
namespace {

class AdsManagerTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    LocalAdNetwork::presentInstantly = false;
    root = MakeAdsManager(*world);
    ads = AdsManager::instance;
    card = root->GetComponent<AdvertCard>();
  }
  void TearDown() override {
    // The flag is shared by all tests in the process, so it is put back even after a test that
    // turned it on.
    LocalAdNetwork::presentInstantly = false;
    ShellFixture::TearDown();
  }
  // Asks for a rewarded advert that counts its rewards.
  void Watch() {
    ads->ShowRewardedAd([this] { ++rewards; });
  }

  engine::Object* root = nullptr;
  AdsManager* ads = nullptr;
  AdvertCard* card = nullptr;
  int rewards = 0;
};

// The countdown runs 5 seconds. At 4.5 nothing is paid, at 5.1 the card reports the reward, and at
// 5.4 the callback has run. The second advert is closed after 2 of its 5 seconds and leaves the
// count at 1.
TEST_F(AdsManagerTest, RewardedAdvertPaysOnlyWhenLoadedAndWatchedToTheEnd) {
  Step(1);
  Watch();
  EXPECT_FALSE(card->presenting()) << "nothing is loaded yet";
  EXPECT_TRUE(engine::Log::Contains("Rewarded ad is not ready yet."));

  StepSeconds(0.6);
  Watch();
  ASSERT_TRUE(card->presenting());
  EXPECT_TRUE(card->cardLayer->activeSelf());
  EXPECT_EQ(card->countdownText->text, "Reward in 5");
  StepSeconds(4.5);
  EXPECT_EQ(rewards, 0);
  StepSeconds(0.6);
  EXPECT_EQ(card->countdownText->text, "Reward earned!");
  StepSeconds(0.3);
  EXPECT_EQ(rewards, 1) << "paid 0.2 s after the reward was reported";
  StepSeconds(1.0);
  EXPECT_FALSE(card->presenting()) << "the card closes itself";

  StepSeconds(0.6);  // reloaded after it closed
  Watch();
  ASSERT_TRUE(card->presenting());
  StepSeconds(2);
  card->Close();
  StepSeconds(1);
  EXPECT_EQ(rewards, 1) << "closed early: no reward";
}

TEST_F(AdsManagerTest, HeadlessRewardsAtOnceAfterTheLoad) {
  LocalAdNetwork::presentInstantly = true;
  StepSeconds(0.6);
  Watch();
  EXPECT_FALSE(card->presenting());
  // Just longer than the 0.2 seconds between the reported reward and its payment.
  StepSeconds(0.25);
  EXPECT_EQ(rewards, 1);
  // Only a quarter of a second has passed since the first advert was used, which is too short for
  // the next load, so this request is dropped and not kept for later.
  Watch();
  StepSeconds(0.25);
  EXPECT_EQ(rewards, 1) << "the next one is still loading";
  StepSeconds(0.5);
  Watch();
  StepSeconds(0.25);
  EXPECT_EQ(rewards, 2);
}

// The switch stops both banners and the interstitial. The rewarded advert still opens, because the
// player asks for it.
TEST_F(AdsManagerTest, BannersNeedTheSwitchRewardedAdvertsDoNot) {
  StepSeconds(0.6);
  ads->showBigBanner();
  EXPECT_TRUE(card->bigBanner->activeSelf());
  ads->hideBigBanner();
  EXPECT_FALSE(card->bigBanner->activeSelf());

  AdsOnOff::adsOnOffBool = false;
  ads->showBigBanner();
  ads->showBanner();
  ads->ShowInterAds();
  EXPECT_FALSE(card->bigBanner->activeSelf());
  EXPECT_FALSE(card->smallBanner->activeSelf());
  EXPECT_FALSE(card->presenting());
  Watch();
  EXPECT_TRUE(card->presenting());
  // The switch is static and outlives this test, so it must be on again for the tests that follow.
  AdsOnOff::adsOnOffBool = true;
}

// Unlike a rewarded request, a banner request made too early is remembered and carried out when
// the load finishes.
TEST_F(AdsManagerTest, ABannerAskedForWhileLoadingAppearsWhenLoaded) {
  Step(1);
  ads->showBanner();
  EXPECT_FALSE(card->smallBanner->activeSelf());
  StepSeconds(0.6);
  EXPECT_TRUE(card->smallBanner->activeSelf());
}

TEST_F(AdsManagerTest, InterstitialCardClosesItselfAndIsReloaded) {
  StepSeconds(0.6);
  ads->ShowInterAds();
  ASSERT_TRUE(card->presenting());
  EXPECT_EQ(card->countdownText->text, "Closes in 5");
  EXPECT_FALSE(engine::Screen::Current().cursorLocked());
  // A little more than the 5 seconds the card announces.
  StepSeconds(5.2);
  EXPECT_FALSE(card->presenting());
  StepSeconds(0.6);
  ads->ShowInterAds();
  EXPECT_TRUE(card->presenting()) << "a fresh one was loaded";
}

}  // namespace
}  // namespace game::testing
