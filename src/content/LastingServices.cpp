/*
 * Creates the objects of the run-long services and connects their parts. The sound service is
 * assembled from a table that pairs member pointers of AudioManager with clip names, so one loop
 * can fill its clip fields. InstallLastingServices calls the makers in turn: analytics first, then
 * sound, adverts and the two notices.
 */
#include "content/LastingServices.h"

#include "app/AnalyticsInitializer.h"
#include "app/AudioManager.h"
#include "app/GA_Manager.h"
#include "content/NoInternetNoticeScreen.h"
#include "content/SaveNoticeScreen.h"
#include "content/ads/AdvertScreens.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace game {

const std::vector<AudioClipBinding>& AudioClipBindings() {
  using A = AudioManager;
  // Built on the first call and kept for the run, so the returned reference stays valid. The loop
  // in MakeAudioManager fills only fields that have a row here, so a new clip field needs one. The
  // field name is repeated as text because a member pointer carries no name.
  static const std::vector<AudioClipBinding> bindings = {
      {&A::gamePlayClip, "gamePlayClip", "music_gameplay"},
      {&A::maiMenuClip, "maiMenuClip", "music_menu"},
      {&A::birdClip, "birdClip", "birds"},
      {&A::gameStartClip, "gameStartClip", "game_start"},
      {&A::dayEndClip, "dayEndClip", "day_end"},
      {&A::levelUpClip, "levelUpClip", "level_up"},
      {&A::buttonClip, "buttonClip", "button_click"},
      {&A::cardButtonClip, "cardButtonClip", "card_key"},
      {&A::cashButtonClip, "cashButtonClip", "cash_note"},
      {&A::coinButtonClip, "coinButtonClip", "coin"},
      {&A::collectButtonClip, "collectButtonClip", "collect"},
      {&A::shopOpenClip, "shopOpenClip", "shop_open"},
      {&A::shopCloseClip, "shopCloseClip", "shop_close"},
      {&A::shopEnterClip, "shopEnterClip", "door_bell"},
      {&A::subTaskCompleteClip, "subTaskCompleteClip", "task_complete"},
      {&A::deliveyPickClip, "deliveyPickClip", "box_pick"},
      {&A::deliveyArrivedClip, "deliveyArrivedClip", "delivery_arrived"},
      {&A::productSubmitClip, "productSubmitClip", "product_place"},
      {&A::productScanClip, "productScanClip", "scanner_beep"},
      {&A::moneyTapClip, "moneyTapClip", "money_tap"},
      {&A::showCardPanelClip, "showCardPanelClip", "card_panel"},
      {&A::showCashPanelClip, "showCashPanelClip", "cash_panel"},
      {&A::billSuccessClip, "billSuccessClip", "cash_register"},
      {&A::wrongAmountClip, "wrongAmountClip", "wrong_amount"},
      {&A::placeSoundEffect, "placeSoundEffect", "furniture_place"},
      {&A::dayEndPanelSound, "dayEndPanelSound", "day_summary"},
      {&A::buySoundclip, "buySoundclip", "buy"},
      {&A::maleThankClip, "maleThankClip", "thanks_male"},
      {&A::femaleThankClip, "femaleThankClip", "thanks_female"},
  };
  return bindings;
}

engine::Object* MakeAudioManager(engine::World& world) {
  engine::Object* root = world.CreateObject("AudioManager");
  // Built inactive so that its parts are in place before it wakes.
  root->SetActive(false);
  // Two sources on two child objects: the looping one and the one for single sounds go to
  // different mixer groups.
  auto* music = world.CreateObject("Music", root)->AddComponent<engine::AudioSource>();
  music->loop = true;
  music->outputAudioMixerGroup = "Music";
  auto* effects = world.CreateObject("Effects", root)->AddComponent<engine::AudioSource>();
  effects->outputAudioMixerGroup = "SFX";
  auto* manager = root->AddComponent<AudioManager>();
  manager->bgAudioSource = music;
  manager->oneShotSource = effects;
  engine::AudioSystem& audio = world.System<engine::AudioSystem>();
  // The member pointer picks the field to write: the row for buttonClip looks up "button_click"
  // and stores the result in manager->buttonClip.
  for (const AudioClipBinding& b : AudioClipBindings()) manager->*(b.field) = audio.Clip(b.clip);
  root->SetActive(true);
  return root;
}

// Returns only the GA_Manager object; AnalyticsSetup is a second root object that the caller gets
// no pointer to.
engine::Object* MakeAnalyticsServices(engine::World& world) {
  engine::Object* glue = world.CreateObject("GA_Manager");
  glue->AddComponent<GA_Manager>();
  world.CreateObject("AnalyticsSetup")->AddComponent<AnalyticsInitializer>();
  return glue;
}

void InstallLastingServices(engine::World& world) {
  // Calling this again does not act alike for all: the advert and notice makers return what
  // already exists, while the analytics and sound makers create new objects each time.
  MakeAnalyticsServices(world);
  MakeAudioManager(world);
  MakeAdsManager(world);
  MakeSaveNotice(world);
  MakeNoInternetNotice(world);
}

}  // namespace game
