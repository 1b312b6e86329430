// Panels that want the pointer, Escape and the pause menu, in the store with its player.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AnalyticsService.h"
#include "app/AudioManager.h"
#include "app/ComfortSettings.h"
#include "app/GameSettingHandler.h"
#include "app/KeyBindingSettings.h"
#include "app/LocalizedLabel.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CameraBob.h"
#include "engine/scene/DisplaySettings.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SignalColours.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "store/StoreAlerts.h"
#include "app/SelectLangUIHelper.h"
#include "data/PrefKeys.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "content/GameLayers.h"
#include "content/LastingServices.h"
#include "content/hud/StoreHud.h"
#include "content/store/StoreNames.h"
#include "content/store/StoreWorld.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Screen.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "player/PlayerController.h"
#include "player/PlayerServices.h"
#include "store/MarketManager.h"
#include "store/ControlsHintBar.h"
#include "store/PointerPanel.h"
#include "store/UIManager.h"
#include "support/Stepping.h"

using namespace engine;

namespace game {
namespace {

// Drives the store's panels, pause menu and settings as a player would and checks the cursor, the
// player, game time and the saved preferences. SetUp points the data folder at a temporary one,
// reloads the preferences, then builds the store, hub and player and steps 30 frames. The helpers
// send Escape through Input and taps through PointerRouter, so a press goes to whatever panel is
// on top at that moment. Preferences, language, the save queue and PlayerServices are shared by
// the whole process, which is why the order in SetUp and TearDown matters.
class StorePanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before Reload, which would otherwise read the preferences of the folder used
    // until now.
    AppPaths::SetDataFolder(temp.path());
    PlayerPrefs::Reload();  // every test starts with the settings of a first start
    // Saves are done on the spot, so a test can change a setting, call Reload and read back what
    // was stored without waiting for a queue.
    SaveQueue::Shared().SetSynchronous(true);
    Log::SetEcho(false);
    *SharedGameData::Instance().duringGameData = DuringGameData{};
    RegisterGameLayers();
    InstallLastingServices(world);
    BuildStoreWorld(world);
    hub = AddStoreHub(world);
    // Found by searching the world, so this must follow the building of the store.
    player = world.FindObjectOfType<PlayerController>();
    Frames(30);  // the controller is free and the cursor held for looking
  }
  void TearDown() override {
    // Flushed while the data folder is still the temporary one, so that pending saves land there.
    // Only then is the folder reset and the preferences reloaded, which drops this test's values
    // from memory.
    SaveQueue::Shared().Flush();
    AppPaths::SetDataFolder({});
    PlayerPrefs::Reload();
    Log::SetEcho(true);
    PlayerServices::Clear();
  }
  void Frames(int n) {
    engine::testing::StepFrames(world, n);
  }
  void Escape() {
    // The key is down for one frame and up for another, so that a second Escape() counts as a new
    // press and not as a key still held.
    world.System<Input>().KeyDown("Escape");
    Frames(1);
    world.System<Input>().KeyUp("Escape");
    Frames(1);
  }
  // A tap in the middle of a shown element, through the window's pointer path.
  void TapOn(Object* element) {
    // A fatal assertion ends only this helper, not the test that called it; the test is marked
    // failed and goes on.
    ASSERT_NE(element, nullptr);
    const Vector2 centre = element->GetComponent<ui::RectTransform>()->ScreenRect().center();
    const float height = static_cast<float>(world.System<Screen>().pixelHeight());
    // The element's rectangle and the router measure y from opposite edges, so it is flipped: at a
    // height of 720 a centre at y 100 is tapped at y 620.
    ui::PointerRouter::Of(world).Tap(1, {centre.x, height - centre.y});
    Frames(2);
  }
  bool CursorHeld() { return world.System<Screen>().cursorLocked(); }
  Vector3 Feet() { return player->transform()->position(); }
  bool Walks() {
    const Vector3 before = Feet();
    // Pushes forward for 20 frames, then lets go and waits two more so that the push does not run
    // on into the next step. The player really moves, so a call changes the position for whatever
    // follows.
    world.System<Input>().SetVirtualAxis("Vertical", 1);
    Frames(20);
    world.System<Input>().SetVirtualAxis("Vertical", 0);
    Frames(2);
    // The distance has a threshold so that slight settling does not count as walking.
    return glm::length(Feet() - before) > 0.2f;
  }
  bool MusicPlays() { return AudioManager::instance->bgAudioSource->isPlaying(); }
  int Events(const std::string& name) {
    const auto& events = AnalyticsService::Of(world).events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
  }

  // Declared before the world, so the folder object is destroyed after it.
  engine::testing::TempFolder temp;
  World world;
  MarketManager* hub = nullptr;
  PlayerController* player = nullptr;
};

TEST_F(StorePanelsTest, CashMachinePanelFreesTheCursorAndHoldsThePlayerUntilItCloses) {
  // The later checks mean something only if the cursor was held to begin with.
  ASSERT_TRUE(CursorHeld());
  UIManager::instance->ShowAtmPanel();
  Frames(1);
  EXPECT_FALSE(CursorHeld());
  EXPECT_FALSE(Walks()) << "no walking away from an open panel";
  UIManager::instance->CloseAtmPanel();
  Frames(1);
  EXPECT_TRUE(CursorHeld()) << "the cursor is taken back for looking";
  EXPECT_TRUE(Walks());
}

TEST_F(StorePanelsTest, EscapeClosesThePanelAsItsCancelButtonThenPausesAndResumes) {
  ASSERT_TRUE(MusicPlays());
  UIManager::instance->ShowAtmPanel();
  Frames(1);
  Escape();
  EXPECT_FALSE(UIManager::instance->atmPanel->activeSelf());
  EXPECT_TRUE(hub->playerInteractionHandler->canInteract) << "as the cancel button leaves it";
  // Game time still runs, so this press was used up by the panel and did not also open the pause
  // menu. The next press finds no panel open and pauses.
  EXPECT_EQ(world.time().timeScale, 1);

  Escape();
  EXPECT_TRUE(hub->pausePanel->activeSelf());
  EXPECT_EQ(world.time().timeScale, 0);
  EXPECT_FALSE(MusicPlays());
  EXPECT_FALSE(CursorHeld());

  // Game time stands at 0 here, so the key must be handled by something that still runs while the
  // game is paused.
  Escape();
  EXPECT_FALSE(hub->pausePanel->activeSelf());
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_TRUE(MusicPlays());
  EXPECT_TRUE(CursorHeld());
}

// The black cover fades in game time, so a pause during the store's first moments holds it
// up: the pause menu must be drawn over it, or the paused player sees a black screen.
TEST_F(StorePanelsTest, PausedWhileTheStartCoverIsUpThePauseMenuShowsOverIt) {
  // Confirms that the cover is still up after the 30 frames of SetUp; without it the test would
  // prove nothing about the drawing order.
  ASSERT_TRUE(hub->blackCoverPanel && hub->blackCoverPanel->object()->activeInHierarchy());
  Escape();
  ASSERT_TRUE(hub->pausePanel->activeSelf());
  Transform* cover = hub->blackCoverPanel->object()->transform();
  // Sibling indexes can be compared only under one parent. The loop climbs from the pause panel to
  // the ancestor that shares the cover's parent, and ends at null if there is none.
  Transform* pause = hub->pausePanel->transform();
  while (pause && pause->parent() != cover->parent()) pause = pause->parent();
  ASSERT_NE(pause, nullptr) << "the pause menu and the cover share a canvas";
  EXPECT_GT(pause->GetSiblingIndex(), cover->GetSiblingIndex()) << "drawn after, so over, the cover";
}

TEST_F(StorePanelsTest, EscapeClosesOnlyTheTopPanelAndSparesOneWithoutAWayOut) {
  Object* confirmOnly = hub->cashierServicePurchasedPanel.get();
  PointerPanel::On(confirmOnly);  // no Escape action: it must be confirmed
  UIManager::instance->ShowAtmPanel();
  // Shown after the cash machine panel, so it lies on top and is the one Escape meets first.
  confirmOnly->SetActive(true);
  Frames(1);
  Escape();
  EXPECT_TRUE(confirmOnly->activeSelf());
  EXPECT_TRUE(UIManager::instance->atmPanel->activeSelf()) << "the panel below waits its turn";
  EXPECT_EQ(world.time().timeScale, 1) << "Escape on a panel never pauses";
  // Hidden directly, as Escape has no action for it. The cash machine panel is then on top, and
  // the next Escape closes it.
  confirmOnly->SetActive(false);
  Frames(1);
  EXPECT_FALSE(CursorHeld()) << "one panel is still open";
  Escape();
  EXPECT_FALSE(UIManager::instance->atmPanel->activeSelf());
  EXPECT_TRUE(CursorHeld());
}

TEST_F(StorePanelsTest, HomeMarksTheHandOverAndReportsLeavingOnce) {
  hub->OnClickPause();
  hub->OnClickHome();
  // The second call stands for a double press: the flag stays set, but the event must be counted
  // once.
  hub->OnClickHome();
  EXPECT_TRUE(SharedGameData::Instance().duringGameData->isFromGamePlay);
  EXPECT_EQ(Events("gameplay_to_mainmenu"), 1);
}

TEST_F(StorePanelsTest, RestartHidesThePausePanel) {
  hub->OnClickPause();
  hub->OnClickRestart();
  // No frame is stepped after the restart, so the panel must be hidden and off the open list when
  // the call returns.
  EXPECT_FALSE(hub->pausePanel->activeSelf());
  EXPECT_FALSE(PointerPanel::AnyOpen());
}

TEST_F(StorePanelsTest, SettingsOpenOverThePauseMenuTurnThePlayerAndEscapeGoesBackToIt) {
  Escape();
  ASSERT_TRUE(hub->pausePanel->activeSelf());
  TapOn(hub->pausePanel->Child("Window/SettingsButton"));
  auto* settings = world.FindObjectOfType<GameSettingHandler>();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(settings->settingPanel->activeSelf());
  // The last entry of the open list is the top panel, the one Escape acts on, so the settings must
  // come after the pause menu.
  EXPECT_EQ(PointerPanel::OpenPanels().back(), settings->settingPanel->GetComponent<PointerPanel>());

  settings->sensitivitySlider->SetValue(72);
  // Checked without stepping a frame: the slider's change reaches the player even while the game
  // is paused.
  EXPECT_FLOAT_EQ(player->mouseSensetivity, 72);
  Escape();
  EXPECT_FALSE(settings->settingPanel->activeSelf());
  EXPECT_TRUE(hub->pausePanel->activeSelf()) << "closing the settings returns to the pause menu";
  // The pause menu is still open beneath, so closing the settings must not start game time again.
  EXPECT_EQ(world.time().timeScale, 0);

  // The same way in, but left by the close button. The Escape after it must then reach the pause
  // menu, not a settings panel still on the list.
  TapOn(hub->pausePanel->Child("Window/SettingsButton"));
  TapOn(settings->settingPanel->Child("Window/CloseButton"));
  EXPECT_FALSE(settings->settingPanel->activeSelf());
  Escape();
  EXPECT_FALSE(hub->pausePanel->activeSelf());
  EXPECT_TRUE(Walks());
}

// The language row of the open settings opens the language panel; a card switches every text
// on screen at once (the day header behind, the settings still open), keeps the choice for the
// next start, and Escape leaves the language panel for the settings it came from.
TEST_F(StorePanelsTest, ALanguageCardTranslatesEveryOpenTextAtOnceAndIsKept) {
  Localization& loc = Localization::Shared();
  // The language is shared by the whole process, so it is set here and not taken from whatever ran
  // before.
  loc.SetLanguage("en");
  Frames(1);
  Escape();
  TapOn(hub->pausePanel->Child("Window/SettingsButton"));
  auto* settings = world.FindObjectOfType<GameSettingHandler>();
  ASSERT_TRUE(settings && settings->settingPanel->activeSelf());
  auto text = [&](Object* root, const char* path) { return root->Child(path)->GetComponent<ui::Text>()->text; };
  EXPECT_EQ(text(settings->settingPanel.get(), "Window/Title"), "Settings");
  // Taken from the hub, so the checks before and after the switch differ only in the word for
  // "Day".
  const std::string day = std::to_string(hub->currentDay);
  ASSERT_EQ(hub->currentDayHeader->text, "Day " + day);

  TapOn(settings->settingPanel->Child("Window/PageGeneral/LanguageButton"));
  Object* panel = world.Find("LanguagePanel");
  ASSERT_TRUE(panel && panel->activeSelf());
  std::vector<std::string> names;
  // Cards are visited in the order of languages(), so the list of names below checks that order
  // too. Only the card for "en" may be marked as selected.
  for (const std::string& code : loc.languages()) {
    Object* card = panel->Child("Window/Lang_" + code);
    ASSERT_NE(card, nullptr) << code;
    names.push_back(text(card, "Name"));
    EXPECT_EQ(card->GetComponent<SelectLangUIHelper>()->selected(), code == "en") << code;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "English", "Français"})) << "each in its own words";

  TapOn(panel->Child("Window/Lang_de"));
  EXPECT_EQ(loc.currentLanguage(), "de");
  EXPECT_EQ(hub->currentDayHeader->text, "Tag " + day) << "the header behind the panels";
  EXPECT_EQ(text(settings->settingPanel.get(), "Window/Title"), "Einstellungen") << "an open panel";
  EXPECT_EQ(text(panel, "Window/Title"), "Sprache wählen");
  // The language row shows the chosen language by its own name, so its text changes with the
  // choice as well.
  EXPECT_EQ(text(settings->settingPanel.get(), "Window/PageGeneral/LanguageButton/Text"), "Deutsch");
  EXPECT_TRUE(panel->Child("Window/Lang_de")->GetComponent<SelectLangUIHelper>()->selected());
  EXPECT_FALSE(panel->Child("Window/Lang_en")->GetComponent<SelectLangUIHelper>()->selected());
  // The pause menu lies under two other panels and must be translated too; the expected text is
  // looked up in the language now set.
  EXPECT_EQ(text(hub->pausePanel.get(), "Window/SettingsButton/Text"), loc.Get("Pause.Settings"));
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::Language), "de") << "kept for the next start";

  // Three presses unwind three layers: the language panel, the settings, then the pause menu. Game
  // time has to run again before the 120 frames can bring up the objective.
  Escape();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(settings->settingPanel->activeSelf()) << "back to the settings it was opened from";
  Escape();
  Escape();
  Frames(120);
  EXPECT_EQ(hub->objectiveDescriptionText->text, loc.Get("StoreMsg.OpenTheStore")) << "the objective put up meanwhile";
  // Makes sure the German text differs from the English one; if they were equal, the check above
  // would pass without any translation.
  EXPECT_NE(loc.Get("StoreMsg.OpenTheStore"), loc.GetIn("en", "StoreMsg.OpenTheStore"));
  loc.SetLanguage("en");
  // No frame is stepped after the switch, so a message already on screen must be rewritten as part
  // of the language change.
  EXPECT_EQ(hub->objectiveDescriptionText->text, loc.Get("StoreMsg.OpenTheStore")) << "and again when shown";
}

// Each comfort option, set through its control on its tab, is in force at once and kept in
// the preference store; reading the store again gives the same values.
TEST_F(StorePanelsTest, EveryComfortOptionTakesEffectFromItsControlAndIsKept) {
  auto* settings = world.FindObjectOfType<GameSettingHandler>();
  ASSERT_NE(settings, nullptr);
  settings->OnClickOpenSetting();
  Frames(1);
  Object* window = settings->settingPanel->Child("Window");
  auto control = [&](const std::string& tab, const std::string& name) {
    // Only the chosen tab's page is shown, so the tab is tapped first. Otherwise the control would
    // be inactive in the hierarchy and a tap would miss it.
    TapOn(window->Child("Tabs/Tab" + tab));
    Object* o = window->Child("Page" + tab + "/" + name);
    EXPECT_TRUE(o && o->activeInHierarchy()) << name;
    return o;
  };
  auto slide = [&](const std::string& tab, const std::string& key, float value) {
    control(tab, key + "Slider")->GetComponent<ui::Slider>()->SetValue(value);
  };
  Camera* eye = world.Find("Player/PlayerCamera/EyeCamera")->GetComponent<Camera>();
  auto& render = world.System<RenderSettings>();
  auto& display = world.System<DisplaySettings>();
  auto& ui = ui::UISystem::Of(world);
  // Measured before any option changes, at the same 1280 x 720 as the later measurement, so the
  // two differ only by the settings.
  const float canvasBefore = ui.CanvasScale(*hub->object()->world()->FindObjectOfType<ui::Canvas>(), {1280, 720});

  slide("Controls", PrefKeys::FieldOfView, 90.4f);
  EXPECT_FLOAT_EQ(eye->fieldOfView, 90) << "whole degrees";
  // A tap flips a toggle, so each expected value depends on the first-start one: head bob and
  // vsync begin on and end off, while the other toggles tapped here begin off and end on.
  TapOn(control("Controls", std::string(PrefKeys::HeadBob) + "Toggle"));
  EXPECT_FALSE(world.FindObjectOfType<CameraBob>(true)->enabled());
  TapOn(control("Controls", std::string(PrefKeys::InvertLook) + "Toggle"));
  EXPECT_TRUE(player->invertLook);
  slide("Interface", PrefKeys::InterfaceSize, 150);
  // The slider works in percent and the UI system in a factor, so 150 becomes 1.5. The render
  // scale below follows the same rule: 50 becomes 0.5.
  EXPECT_FLOAT_EQ(ui.interfaceScale(), 1.5f);
  TapOn(control("Interface", std::string(PrefKeys::LargeText) + "Toggle"));
  EXPECT_GT(ui.textScale(), 1);
  TapOn(control("Interface", std::string(PrefKeys::ColourBlindSafe) + "Toggle"));
  EXPECT_TRUE(render.colourBlindSafe);
  TapOn(control("Graphics", std::string(PrefKeys::FullScreen) + "Toggle"));
  EXPECT_TRUE(display.fullScreen);
  TapOn(control("Graphics", std::string(PrefKeys::Vsync) + "Toggle"));
  EXPECT_FALSE(display.vsync);
  // This setting is a row of steps: "On" moves forward and "Back" moves back. One step from the
  // first-start value gives a cap of 30, and one step back gives low shadows.
  TapOn(control("Graphics", std::string(PrefKeys::FrameRateCap) + "On"));
  EXPECT_EQ(display.frameRateCap, 30);
  TapOn(control("Graphics", std::string(PrefKeys::ShadowQuality) + "Back"));
  EXPECT_EQ(render.shadowQuality, ShadowQuality::Low);
  EXPECT_EQ(window->Child("PageGraphics/shadowQualityValue")->GetComponent<ui::Text>()->text, "Low");
  slide("Graphics", PrefKeys::RenderScale, 50);
  EXPECT_FLOAT_EQ(render.renderScale, 0.5f);

  // The interface grows, but only as far as the panels still fit the screen.
  const float canvasAfter = ui.CanvasScale(*hub->object()->world()->FindObjectOfType<ui::Canvas>(), {1280, 720});
  EXPECT_GT(canvasAfter, canvasBefore);
  // The limit is the screen height over the reference height, 720 / 1080 or about 0.667, divided
  // by the smallest share a canvas may shrink to. The tiny addition allows for float rounding.
  EXPECT_LE(canvasAfter, 720 / (1080 * ui::UISystem::kMinCanvasShare) + 1e-4f);
  // Good and bad alerts speak in blue and orange with a symbol beside the colour.
  hub->ShowAlertMessage(StoreAlerts::kNeedCash, StoreAlerts::kRefusal);
  // rfind with position 0 can match only at the very start, so a result of 0 means that the text
  // begins with the symbol and a space.
  EXPECT_EQ(hub->alertMessageText->text.rfind("\u2718 ", 0), 0u) << hub->alertMessageText->text;
  EXPECT_EQ(hub->alertMessageText->color, SignalColours::kSafeBad);

  // Drops the values held in memory, so the loop below compares what was really stored.
  PlayerPrefs::Reload();
  // These are in the units of the controls, not of the systems they drive: the render scale is
  // kept as 50, not 0.5, a toggle as 0 or 1, and low shadows as 1.
  const std::vector<std::pair<const char*, float>> kept = {
      {PrefKeys::FieldOfView, 90}, {PrefKeys::HeadBob, 0},     {PrefKeys::InvertLook, 1},   {PrefKeys::InterfaceSize, 150},
      {PrefKeys::LargeText, 1},    {PrefKeys::ColourBlindSafe, 1}, {PrefKeys::FullScreen, 1}, {PrefKeys::Vsync, 0},
      {PrefKeys::FrameRateCap, 30}, {PrefKeys::ShadowQuality, 1}, {PrefKeys::RenderScale, 50}};
  for (const auto& [key, value] : kept) EXPECT_FLOAT_EQ(ComfortSettings::Value(key), value) << key;
}

// The keys tab: an action's key is taken from the next key pressed and drives the game at
// once; Escape while waiting keeps the old key and the settings open; the reset brings back
// the default keys.
TEST_F(StorePanelsTest, AKeyIsReboundFromTheKeysTabAndEscapeOnlyStopsTheWaiting) {
  auto* settings = world.FindObjectOfType<GameSettingHandler>();
  settings->OnClickOpenSetting();
  Frames(1);
  Object* page = settings->settingPanel->Child("Window/PageKeys");
  TapOn(settings->settingPanel->Child("Window/Tabs/TabKeys"));
  // Reads the label on an action's button: "Run" gives the path RunKey/Text.
  auto keyText = [&](const char* action) { return page->Child(std::string(action) + "Key/Text")->GetComponent<ui::Text>()->text; };
  EXPECT_EQ(keyText("Interact"), "E");
  // From this tap on, the button waits for a key and shows the prompt in place of the key's name.
  TapOn(page->Child("RunKey"));
  EXPECT_EQ(keyText("Run"), Localization::Shared().Get("Keys.PressKey"));
  Escape();
  EXPECT_TRUE(settings->settingPanel->activeSelf()) << "Escape stopped the waiting only";
  EXPECT_EQ(keyText("Run"), "Left Shift");

  auto* hint = world.FindObjectOfType<ControlsHintBar>();
  auto hintText = [&] { return hint->hintLabel->GetComponent<ui::Text>()->text; };
  // The hint lists the walking keys as one word while they are W, A, S and D; the change to
  // MoveLeft further down breaks that up.
  EXPECT_EQ(hintText().rfind("WASD walk · Mouse look · E use · G drop · C crouch · Left Shift run", 0), 0u) << hintText();
  EXPECT_FALSE(hint->hintBar->activeSelf()) << "the walking hints give way to the settings";
  TapOn(page->Child("InteractKey"));
  Input& input = world.System<Input>();
  // The waiting button takes this key. It is released a frame later, so that the next rebinding
  // starts with no key held.
  input.KeyDown("F");
  Frames(1);
  input.KeyUp("F");
  Frames(1);
  EXPECT_EQ(keyText("Interact"), "F");
  // The spaces on both sides make sure that F is found as a key by itself and not as a letter
  // inside a word.
  EXPECT_NE(hintText().find(" F use "), std::string::npos) << "the hint names the new key at once: " << hintText();
  TapOn(page->Child("DropKey"));
  // F already belongs to Interact at this point. Drop takes it and Interact receives Drop's former
  // key, G, so no two actions share a key and none is left without one.
  input.KeyDown("F");
  Frames(1);
  input.KeyUp("F");
  Frames(1);
  EXPECT_EQ(keyText("Drop"), "F");
  EXPECT_EQ(keyText("Interact"), "G") << "the key changed hands";
  input.KeyDown("G");
  // Asked with no frame in between: the binding is looked up at once, and G must now drive
  // Interact and no longer Drop.
  EXPECT_TRUE(input.GetButton("Interact"));
  EXPECT_FALSE(input.GetButton("Drop"));
  input.KeyUp("G");
  PlayerPrefs::Reload();
  // The stored name is in lower case, while the button shows it as "F".
  EXPECT_EQ(KeyBindingSettings::KeyOf("Drop"), "f") << "kept";

  // With A replaced, the four walking keys no longer form one short word, so the hint lists them
  // with slashes in the order forward, left, back, right.
  ASSERT_TRUE(KeyBindingSettings::Rebind("MoveLeft", "Left Alt"));
  EXPECT_EQ(hintText().rfind("W/Left Alt/S/D walk", 0), 0u) << hintText();

  TapOn(page->Child("ResetKeys"));
  EXPECT_EQ(keyText("Interact"), "E");
  EXPECT_EQ(keyText("Drop"), "G");
  // The reset removes the saved entry instead of storing the defaults, so the preferences look as
  // they did before any rebinding.
  EXPECT_FALSE(PlayerPrefs::HasKey(KeyBindingSettings::kPrefKey));
  EXPECT_EQ(hintText().rfind("WASD walk · Mouse look · E use · G drop", 0), 0u) << hintText();
  Escape();
  EXPECT_FALSE(settings->settingPanel->activeSelf());
  EXPECT_TRUE(hint->hintBar->activeSelf()) << "and comes back with the settings closed";
}

// The store's screen manager opens and closes the settings' language panel, holds its
// buttons and remembers the one chosen last, whose look it resets when the language changes.
TEST_F(StorePanelsTest, TheScreenManagerOpensTheLanguagePanelAndTracksTheLastChoice) {
  Localization::Shared().SetLanguage("en");
  UIManager* ui = UIManager::instance;
  Object* panel = world.Find("LanguagePanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ui->languagePanel.get(), panel);
  // One button is held for each language, so a language added later must also get its card in the
  // panel.
  ASSERT_EQ(ui->langBtnList.size(), Localization::Shared().languages().size());
  auto button = [&](const char* code) { return panel->Child(std::string("Window/Lang_") + code)->GetComponent<SelectLangUIHelper>(); };

  auto* settings = world.FindObjectOfType<GameSettingHandler>();
  settings->OnClickOpenSetting();
  Frames(1);
  TapOn(settings->settingPanel->Child("Window/PageGeneral/LanguageButton"));
  ASSERT_TRUE(panel->activeSelf()) << "the language row opens it";
  // Nothing has been tapped yet: showing the panel is enough to record the button of the current
  // language.
  EXPECT_EQ(ui->lastSelectedLang.get(), button("en")) << "the current language's button, marked when shown";
  TapOn(button("de")->object());
  // A second choice straight after the first: the manager must move from "de" to "fr" and clear
  // the mark on "de", leaving one button marked.
  TapOn(button("fr")->object());
  EXPECT_EQ(ui->lastSelectedLang.get(), button("fr"));
  EXPECT_TRUE(button("fr")->selected());
  EXPECT_FALSE(button("de")->selected()) << "the choice before goes back to its plain look";
  TapOn(panel->Child("Window/CloseButton"));
  EXPECT_FALSE(panel->activeSelf());

  // Opened through the manager this time, not through the settings row, and it must still join the
  // open panels so that Escape can reach it.
  ui->ShowLanguagePanel();
  Frames(1);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(PointerPanel::AnyOpen());
  Escape();
  EXPECT_FALSE(panel->activeSelf()) << "Escape closes it as HideLanguagePanel does";
  EXPECT_TRUE(settings->settingPanel->activeSelf());
  // The language outlives this test's world, so English is put back for the tests that run after
  // it.
  Localization::Shared().SetLanguage("en");
}

}  // namespace
}  // namespace game
