#pragma once

namespace game {

// Keys of the key-value preference store with fixed names, and the value each reads as
// when it is missing. A new game deletes every key, so all of these come back at their
// defaults. Keys named per scene object (pet health, objective and challenge progress,
// service buttons) are set with the content.
struct PrefKeys {
  static constexpr const char* CDay = "CDay";  // written when a day starts; never read back
  static constexpr const char* CashierService = "CashierService";
  static constexpr const char* CashierAlreadyHired = "CashierAlreadyHired";
  static constexpr const char* CurrentCashierRemainingTime = "CurrentCashierRemainingTime";
  static constexpr const char* CurrentSelectedCashier = "CurrentSelectedCashier";
  static constexpr const char* TutorialStep = "tutorialStepPref";
  static constexpr const char* SoundValue = "soundValue";
  static constexpr const char* MusicValue = "musicValue";
  static constexpr const char* SensitivityValue = "sensitivityValue";
  static constexpr const char* RateUsShown = "RateUsShown";
  static constexpr const char* Language = "language";  // the chosen language's code
  // Comfort, display and control options (see ComfortSettings for ranges and defaults).
  static constexpr const char* FieldOfView = "fieldOfView";
  static constexpr const char* HeadBob = "headBob";
  static constexpr const char* InvertLook = "invertLook";
  static constexpr const char* InterfaceSize = "interfaceSize";
  static constexpr const char* LargeText = "largeText";
  static constexpr const char* ColourBlindSafe = "colourBlindSafe";
  static constexpr const char* FullScreen = "fullScreen";
  static constexpr const char* Vsync = "vsync";
  static constexpr const char* FrameRateCap = "frameRateCap";
  static constexpr const char* ShadowQuality = "shadowQuality";
  static constexpr const char* RenderScale = "renderScale";
  static constexpr const char* AppOpenIsDone = "AppOpenisDone";
  static constexpr const char* BannerIsDone = "BannerisDone";
  static constexpr const char* InterIsDone = "interIsDone";

  static constexpr int kCashierServiceDefault = 0;
  static constexpr int kCashierAlreadyHiredDefault = 0;
  static constexpr float kCurrentCashierRemainingTimeDefault = 0.0f;
  static constexpr int kCurrentSelectedCashierDefault = 0;
  static constexpr int kTutorialStepDefault = 0;
  static constexpr float kSoundValueDefault = 0.75f;
  static constexpr float kMusicValueDefault = 0.25f;
  static constexpr float kSensitivityValueDefault = 50.0f;
  static constexpr int kRateUsShownDefault = 0;
  static constexpr int kAppOpenIsDoneDefault = 0;
  static constexpr int kBannerIsDoneDefault = 0;
  static constexpr int kInterIsDoneDefault = 0;
};

}  // namespace game
