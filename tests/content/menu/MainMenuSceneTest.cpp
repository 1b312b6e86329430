/*
 * Runs the booted game shell frame by frame as a player would: splash, menu, mode panel, loading
 * screen, store and home again. The usual path is Boot, which starts the game in the fixture's
 * world, then PassSplash, which waits for the menu, then ChooseStore, which presses its buttons,
 * and RunUntil, which steps until the store scene is in. A test that needs a save on disk writes
 * it before Boot, because the menu takes its look from the files it finds. Results are read from
 * the service singletons, the recorded analytics events, the log, the preferences and the data
 * folder.
 */
#include "content/menu/MainMenuScene.h"

#include <functional>
#include <optional>

#include "app/AnalyticsInitializer.h"
#include "app/AudioManager.h"
#include "app/GA_Manager.h"
#include "app/GameBootstrap.h"
#include "app/GameSettingHandler.h"
#include "app/GameplaySceneHandler.h"
#include "app/LoadingHandler.h"
#include "app/LocalizedLabel.h"
#include "app/MainMenuHandler.h"
#include "app/MenuBot.h"
#include "app/SceneFlow.h"
#include "app/ShellFixture.h"
#include "content/menu/MenuSprites.h"
#include "data/DuringGameData.h"
#include "data/GameLoadDataManager.h"
#include "data/PrefKeys.h"
#include "data/SaveDataWriter.h"
#include "data/SharedGameData.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Stepping.h"

namespace game::testing {
namespace {

using engine::ui::Button;

class MainMenuSceneTest : public ShellFixture {
 protected:
  // ASSERT_TRUE does a bare return, so the helpers that use it are void. A failure leaves just the
  // helper: the test body carries on, and the first failure printed is the one to look at.
  void Boot() { ASSERT_TRUE(GameBootstrap::Start(*world)) << LogText(); }

  // Looked up on each call rather than kept, since a trip to the store and back loads the menu
  // scene again.
  MainMenuHandler* Menu() const { return MainMenuHandler::instance; }
  // Gives null when the root, the child or its button is missing. The tests press the result
  // directly, so a renamed object in the menu means a changed path here.
  Button* ButtonAt(engine::Object* root, const std::string& path) const {
    engine::Object* o = root ? root->Child(path) : nullptr;
    return o ? o->GetComponent<Button>() : nullptr;
  }
  Button* StartButton() const { return Menu()->startGameButtonImage->object()->GetComponent<Button>(); }
  bool InStore() { return SceneFlow::InGameplay(*world); }
  bool InMenu() { return SceneFlow::InMainMenu(*world); }
  // Safe to poll while no menu exists, as RunUntil does. A screen that is itself active under a
  // hidden parent does not count as shown.
  bool MenuShown() const { return Menu() && Menu()->menuScreen && Menu()->menuScreen->activeInHierarchy(); }

  void PassSplash() { ASSERT_TRUE(RunUntil(300, [&] { return MenuShown(); })); }
  // Start (or continue), then the pet and grocery store, as a player taps them.
  void ChooseStore() {
    ASSERT_TRUE(StartButton()->Click());
    // No frame is stepped between the press and this check: the panel has to open within the click
    // itself.
    ASSERT_TRUE(Menu()->modePanel->activeSelf());
    ASSERT_TRUE(Menu()->modeButtons[0]->Click());
  }
  void EnterStore() {
    PassSplash();
    ChooseStore();
    ASSERT_TRUE(RunUntil(600, [&] { return InStore(); })) << LogText();
    Step(2);
  }
  // Works from the store alone, where the GameplaySceneHandler exists. On return the menu scene is
  // in, so pointers into the store must not be used again.
  void GoHome() {
    auto* shell = world->FindObjectOfType<GameplaySceneHandler>();
    ASSERT_NE(shell, nullptr);
    shell->OnClickHome();
    Step(2);  // the menu loads at the end of the frame and starts in the next
    ASSERT_TRUE(InMenu());
  }
  // Game time of the nth event of that name, counted from 0, or -1 if there are too few. The name
  // is compared first, so nth counts down on matches alone: with nth = 1 the first match lowers it
  // to 0 and the second is returned.
  double EventTime(const std::string& name, int nth = 0) {
    for (const auto& e : Analytics().events())
      if (e.name == name && nth-- == 0) return e.gameTime;
    return -1;
  }

  // A store-wide save with a cash amount the defaults never have.
  static constexpr float kSavedCash = 4321.5f;
  // Call before Boot. The record is filled from the assets first, so the cash is the one value
  // that differs from a new store.
  void WriteStoreSave() {
    SharedGameData scratch;
    ASSERT_TRUE(scratch.LoadFromAssets(engine::AppPaths::AssetsFolder()));
    scratch.storeGlobalData->playerCash = kSavedCash;
    ASSERT_TRUE(SaveDataWriter().SaveStoreGlobalData(*scratch.storeGlobalData));
    // Saves pass through a queue; without the flush the file might not be on disk yet when the
    // boot looks for it.
    engine::SaveQueue::Shared().Flush();
  }
  std::filesystem::path SaveFolderPath() const { return DataFolder() / "MobileStore"; }
  int SaveFileCount() const {
    int n = 0;
    std::error_code ec;
    // With the error_code form a missing folder gives the end iterator instead of an exception, so
    // a first launch counts 0. Subfolders are not entered.
    for (std::filesystem::directory_iterator it(SaveFolderPath(), ec), end; !ec && it != end; it.increment(ec))
      n += it->path().extension() == ".json";
    return n;
  }
};

// On a wide phone the canvas has less height: the tagline must still clear the buttons.
TEST_F(MainMenuSceneTest, TheTaglineClearsTheStartButtonOnEveryScreenShape) {
  Boot();
  PassSplash();
  engine::Object* screen = world->Find(MainMenuNames::kCanvas)->Child(MainMenuNames::kMenu);
  auto rect = [&](const char* name) { return screen->Child(name)->GetComponent<engine::ui::RectTransform>()->ScreenRect(); };
  // The button is hidden on a first launch, and the test needs it in the layout to measure the
  // full stack.
  screen->Child(MainMenuNames::kNewGameButton)->SetActive(true);  // as with a saved store
  // Width to height is about 1.78, 2.22 and 1.33: a common wide screen, a long phone and a tablet.
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{2048, 1536}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    world->System<engine::Screen>().SetSize(w, h);
    // No frame runs after the resize, so the layout is brought up to date by hand; otherwise the
    // rectangles would still belong to the former size.
    engine::ui::UISystem::Of(*world).UpdateLayout();
    // Screen pixels from the bottom: the tagline lies above the start button's top.
    EXPECT_GT(rect("Tagline").min.y, rect(MainMenuNames::kStartButton).max.y);
    EXPECT_GT(rect(MainMenuNames::kStartButton).min.y, rect(MainMenuNames::kNewGameButton).max.y);
    EXPECT_GT(rect(MainMenuNames::kNewGameButton).min.y, 0);
  }
}

TEST_F(MainMenuSceneTest, SplashHandsOverToTheMenuAfterTwoSeconds) {
  Boot();
  // 1.9 s and then 0.15 s more put one check on either side of the two-second mark, the second at
  // 2.05 s.
  StepSeconds(1.9);
  EXPECT_EQ(CountEvents("splash_to_gameplay"), 0);
  EXPECT_TRUE(world->Find(MainMenuNames::kCanvas)->Child(MainMenuNames::kSplash)->activeSelf());
  EXPECT_FALSE(MenuShown());
  EXPECT_FALSE(StartButton()->Click());  // nothing to press under the splash

  StepSeconds(0.15);
  // The event can fire only on a frame, hence a tolerance in frames rather than an exact time.
  EXPECT_NEAR(EventTime("splash_to_gameplay"), 2.0, 2 * kFrame);
  EXPECT_TRUE(MenuShown());
  EXPECT_FALSE(world->Find(MainMenuNames::kCanvas)->Child(MainMenuNames::kSplash)->activeSelf());
  // A first launch: the start look, no new-game button, the menu's music.
  EXPECT_EQ(Menu()->startGameButtonImage->sprite, menu::MenuSprites::kStartLook);
  EXPECT_EQ(Menu()->startGameLabel->term, "Menu.Start");
  EXPECT_FALSE(Menu()->newGameButton->object()->activeSelf());
  ASSERT_NE(AudioManager::instance, nullptr);
  EXPECT_EQ(AudioManager::instance->bgAudioSource->clip, AudioManager::instance->maiMenuClip);
  EXPECT_TRUE(AudioManager::instance->bgAudioSource->isPlaying());
}

TEST_F(MainMenuSceneTest, MenuToStoreTakesTheLoadingScreenAboutTwoSecondsWithItsEvents) {
  Boot();
  PassSplash();
  ASSERT_TRUE(StartButton()->Click());
  EXPECT_TRUE(Menu()->modePanel->activeSelf());
  // The second mode is shown locked: it cannot be chosen.
  EXPECT_FALSE(Menu()->modeButtons[1]->Click());
  // Goes past the button to the handler, which must refuse the locked mode too: the panel stays
  // open and no selection is reported.
  Menu()->SelectMode(1);
  EXPECT_TRUE(Menu()->modePanel->activeSelf());
  EXPECT_EQ(CountEvents("clothingstore_selected"), 0);

  ASSERT_TRUE(Menu()->modeButtons[0]->Click());
  const double pressed = world->time().time;
  EXPECT_EQ(SharedGameData::Instance().duringGameData->modeIndex, 0);
  EXPECT_FALSE(Menu()->modePanel->activeSelf());
  auto* loading = world->FindObjectOfType<LoadingHandler>();
  ASSERT_NE(loading, nullptr);
  ASSERT_TRUE(RunUntil(600, [&] { return InStore(); }));
  EXPECT_NEAR(world->time().time - pressed, 2.1, 3 * kFrame);
  // Index 1 skips the event the splash itself sent. The loading screen sends the same name 2.0 s
  // after the press, about 0.1 s before the store is in.
  EXPECT_NEAR(EventTime("splash_to_gameplay", 1) - pressed, 2.0, 2 * kFrame);
  Step();
  // The menu's start, the mode panel and the mode choice each report their step.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"mainmenu_to_gameplay", "splash_to_gameplay",
                                                    "mainmenu_to_gameplay", "mainmenu_to_gameplay",
                                                    "grocerystore_selected", "splash_to_gameplay",
                                                    "gameplay_started"}));
  EXPECT_EQ(AudioManager::instance->bgAudioSource->clip, AudioManager::instance->gamePlayClip);
}

TEST_F(MainMenuSceneTest, LoadingBarCountsOnRealTimeAndIsFarFromFullAtTheSwitch) {
  Boot();
  PassSplash();
  ChooseStore();
  auto* loading = world->FindObjectOfType<LoadingHandler>();
  ASSERT_NE(loading, nullptr);
  engine::ui::Text* percent = loading->loadingProgress.get();
  engine::ui::Image* fill = loading->loadingFiller.get();
  std::string lastText;
  float lastFill = 0;
  ASSERT_TRUE(RunUntil(600, [&] {
    // Tested before the two widgets are read, as the loading screen may be gone after the switch.
    // The last values kept are therefore those of the final frame before it.
    if (InStore()) return true;
    lastText = percent->text;
    lastFill = fill->fillAmount;
    return false;
  }));
  // 2.1 s of 17: about 12 %.
  EXPECT_EQ(lastText, "12%");
  // 2.1 / 17 is 0.1235, so anything from about 0.114 to 0.134 passes.
  EXPECT_NEAR(lastFill, 2.1f / 17.0f, 0.01f);
}

TEST_F(MainMenuSceneTest, HomeAndBackThreeTimesKeepsOneOfEachServiceAndNoLeftovers) {
  Boot();
  EnterStore();
  StepSeconds(3);
  // Taken three seconds after entry. The loop waits just as long before it compares, so that both
  // counts see the store at the same stage.
  const size_t objectsInStore = world->objectCount();
  AudioManager* audio = AudioManager::instance;
  GA_Manager* ga = GA_Manager::instance;

  for (int trip = 1; trip <= 3; ++trip) {
    SCOPED_TRACE(trip);
    GoHome();
    // Back from the store: no splash, the menu at once.
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(SharedGameData::Instance().duringGameData->isFromGamePlay);
    EXPECT_EQ(CountEvents("gameplay_to_mainmenu"), trip);
    StepSeconds(1);
    ChooseStore();
    ASSERT_TRUE(RunUntil(600, [&] { return InStore(); }));
    Step(2);
    StepSeconds(3);
    EXPECT_EQ(world->objectCount(), objectsInStore);
  }
  // The same pointer shows that the service lived through the trips; the counts of one below show
  // that no second copy stayed beside it.
  EXPECT_EQ(AudioManager::instance, audio);
  EXPECT_EQ(GA_Manager::instance, ga);
  EXPECT_EQ(world->FindObjectsOfType<AudioManager>(true).size(), 1u);
  EXPECT_EQ(world->FindObjectsOfType<GA_Manager>(true).size(), 1u);
  EXPECT_EQ(world->FindObjectsOfType<AnalyticsInitializer>(true).size(), 1u);
  EXPECT_EQ(world->FindAll("AudioManager").size(), 1u);
  // The splash reported once; every entry through the loading screen once more.
  EXPECT_EQ(CountEvents("splash_to_gameplay"), 1 + 4);
  // The first entry and three returns make four.
  EXPECT_EQ(CountEvents("gameplay_started"), 4);
}

TEST_F(MainMenuSceneTest, StartOrContinueLookFollowsTheSaveFiles) {
  struct Case {
    const char* name;
    std::filesystem::path file;  // below the data folder; empty for none
    bool continues;
  };
  // Only the last case may continue: a text file in the save folder and a JSON file outside it
  // both leave the start look.
  const Case cases[] = {{"first launch", {}, false},
                        {"settings only", "prefs.json", false},
                        {"other file in the save folder", "MobileStore/notes.txt", false},
                        {"a save file", "MobileStore/StoreGlobalData.json", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old world goes before the new one is made and before the folder is emptied, so nothing
    // from the previous case is still running over the new one.
    world.reset();
    world = std::make_unique<engine::World>();
    std::filesystem::remove_all(DataFolder());
    if (!c.file.empty()) {
      std::filesystem::create_directories((DataFolder() / c.file).parent_path());
      // An empty object holds no progress, so the look can depend on nothing but the file being
      // there.
      std::ofstream(DataFolder() / c.file) << "{}";
    }
    // Preferences are shared by the whole process and would otherwise keep what the previous case
    // had loaded.
    engine::PlayerPrefs::Reload();
    Boot();
    PassSplash();
    EXPECT_EQ(Menu()->startGameButtonImage->sprite,
              c.continues ? menu::MenuSprites::kContinueLook : menu::MenuSprites::kStartLook);
    EXPECT_EQ(Menu()->startGameLabel->term, c.continues ? "Menu.Continue" : "Menu.Start");
    EXPECT_EQ(Menu()->newGameButton->object()->activeSelf(), c.continues);
  }
}

TEST_F(MainMenuSceneTest, NewGameEmptiesTheSaveFolderAndPreferencesThenEntersAFreshStore) {
  WriteStoreSave();
  engine::PlayerPrefs::SetFloat(PrefKeys::SoundValue, 0.2f);
  engine::PlayerPrefs::SetInt(PrefKeys::TutorialStep, 5);
  Boot();
  PassSplash();
  ASSERT_GE(SaveFileCount(), 1);
  ASSERT_TRUE(Menu()->newGameButton->object()->activeSelf());

  // "No" keeps everything.
  ASSERT_TRUE(Menu()->newGameButton->Click());
  ASSERT_TRUE(Menu()->newGameConfirm->activeSelf());
  ASSERT_TRUE(ButtonAt(Menu()->newGameConfirm.get(), "Window/NoButton")->Click());
  EXPECT_FALSE(Menu()->newGameConfirm->activeSelf());
  EXPECT_GE(SaveFileCount(), 1);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(PrefKeys::TutorialStep));

  ASSERT_TRUE(Menu()->newGameButton->Click());
  ASSERT_TRUE(ButtonAt(Menu()->newGameConfirm.get(), "Window/YesButton")->Click());
  // Checked right after the click, with no frame between: the files and both keys must be gone
  // before loading begins.
  EXPECT_EQ(SaveFileCount(), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKeys::SoundValue));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKeys::TutorialStep));
  EXPECT_EQ(CountEvents("mainmenu_to_gameplay"), 2) << "the menu's start and the new game";
  ASSERT_TRUE(RunUntil(600, [&] { return InStore(); }));
  const SharedGameData& data = SharedGameData::Instance();
  // The backup record holds the defaults to compare with. The next check makes sure the saved cash
  // did not end up in both.
  EXPECT_EQ(data.storeGlobalData->playerCash, data.storeGlobalDataBackUp->playerCash);
  EXPECT_NE(data.storeGlobalData->playerCash, kSavedCash);
}

TEST_F(MainMenuSceneTest, EnteringTheStoreWaitsUntilTheLoaderHasFilledTheRecords) {
  WriteStoreSave();
  Boot();
  // Hold the loader back: its reading starts only when it is let go.
  engine::Object* loaderObject = world->Find(MainMenuNames::kLoader);
  ASSERT_NE(loaderObject, nullptr);
  // Done before the first frame is stepped, so the loader has not begun to read.
  loaderObject->SetActive(false);
  float cashWhenStoreBuilt = -1;
  // The cash is noted at the moment the scene loads. Reading it after RunUntil would miss a store
  // built first and filled later.
  world->scenes().sceneLoaded.Subscribe([&](const engine::SceneInfo& s) {
    if (s.index == SceneFlow::kGameplayScene) cashWhenStoreBuilt = SharedGameData::Instance().storeGlobalData->playerCash;
  });

  PassSplash();
  ChooseStore();
  // Five seconds is well beyond the 2.1 s the loading screen takes by itself, so still being in
  // the menu means it is waiting for the data.
  StepSeconds(5);
  EXPECT_TRUE(InMenu());
  EXPECT_TRUE(engine::Log::Contains("Waiting for the save data")) << LogText();

  loaderObject->SetActive(true);
  const double released = world->time().time;
  ASSERT_TRUE(RunUntil(600, [&] { return InStore(); }));
  // The whole reading takes 1.7 s once it starts; the store was built from its result.
  EXPECT_GE(world->time().time - released, 1.7 - 2 * kFrame);
  // Exact comparison works because 4321.5 has an exact float value, which survives writing and
  // reading.
  EXPECT_EQ(cashWhenStoreBuilt, kSavedCash);
}

// A long run of visits, as a player who goes home and back all afternoon: nothing the store
// or the menu builds (objects, templates, tweens, event handlers of the lasting services)
// may pile up. Frames of a tenth of a second keep the hundred trips short; the loading
// screen and the store run through their own timings all the same.
TEST_F(MainMenuSceneTest, HundredRoundTripsKeepObjectTemplateAndHandlerCountsFlat) {
  constexpr float kLongFrame = 0.1f;
  auto stepUntil = [&](const std::function<bool()>& done) {
    return engine::testing::RunUntil(*world, 600, done, kLongFrame);
  };
  // This service outlives the scenes, so a handler that a closed scene left subscribed would raise
  // its count.
  auto& languageHandlers = engine::Localization::Shared().onLanguageChanged;
  Boot();
  EnterStore();
  struct Counts {
    size_t objects, templates, tweens;
    int languageHandlers;
    bool operator==(const Counts&) const = default;
  };
  auto countNow = [&] {
    return Counts{world->objectCount(), world->templateCount(),
                  world->System<engine::TweenManager>().activeCount(), languageHandlers.count()};
  };
  std::optional<Counts> inStore;
  for (int trip = 1; trip <= 100; ++trip) {
    SCOPED_TRACE(trip);
    GoHome();
    ASSERT_TRUE(stepUntil([&] { return MenuShown(); }));
    ChooseStore();
    ASSERT_TRUE(stepUntil([&] { return InStore(); })) << LogText();
    // Ten frames of 0.1 s: one second of game time.
    engine::testing::StepFrames(*world, 10, kLongFrame);  // the store settles: fades, first routines
    const Counts now = countNow();
    // The baseline comes from the first return, not from the first entry, so what is built once on
    // the first trip home is already in it. Trip 1 thus compares with itself; growth shows from
    // trip 2.
    if (!inStore) inStore = now;
    ASSERT_EQ(now, *inStore) << "objects " << now.objects << ", templates " << now.templates << ", tweens "
                             << now.tweens << ", language handlers " << now.languageHandlers;
  }
}

TEST_F(MainMenuSceneTest, MenuBotTakesTheMenuIntoTheStoreEveryTime) {
  Boot();
  auto* bot = world->CreateObject("MenuBot")->AddComponent<MenuBot>();
  ASSERT_TRUE(RunUntil(15 * 60, [&] { return InStore(); }));
  // Start and the mode button make two presses. The bot's object stays through the scene changes,
  // so its count goes on to four after the second visit.
  EXPECT_EQ(bot->presses(), 2);
  StepSeconds(1);
  GoHome();
  ASSERT_TRUE(RunUntil(15 * 60, [&] { return InStore(); }));
  EXPECT_EQ(bot->presses(), 4);
}

TEST_F(MainMenuSceneTest, ExitDialogQuitsOnYes) {
  Boot();
  PassSplash();
  engine::Object* screen = Menu()->menuScreen.get();
  ASSERT_TRUE(ButtonAt(screen, "ExitButton")->Click());
  engine::Object* exit = world->Find(MainMenuNames::kCanvas)->Child(MainMenuNames::kExitScreen);
  ASSERT_TRUE(exit->activeSelf());
  ASSERT_TRUE(ButtonAt(exit, "Window/YesButton")->Click());
  // The quit is only recorded as a request, which lets the test process go on and read it.
  EXPECT_TRUE(GameBootstrap::QuitRequested());
}

TEST_F(MainMenuSceneTest, SettingsOpenFromTheMenuSaveAtOnceAndEscapeClosesThem) {
  Boot();
  PassSplash();
  ASSERT_TRUE(ButtonAt(Menu()->menuScreen.get(), "SettingsButton")->Click());
  auto* settings = world->FindObjectOfType<GameSettingHandler>();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(settings->settingPanel->activeSelf());
  settings->musicSlider->SetValue(0.4f);
  // Read without stepping a frame, so the slider has to store its value as it moves. The default
  // of -1 would show a missing key.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(PrefKeys::MusicValue, -1), 0.4f);
  // The key is held over one full frame so that the game sees it pressed, then released over
  // another.
  world->System<engine::Input>().KeyDown("Escape");
  Step();
  world->System<engine::Input>().KeyUp("Escape");
  Step();
  EXPECT_FALSE(settings->settingPanel->activeSelf());
  // Escape must close the settings alone and leave the menu behind them open.
  EXPECT_TRUE(MenuShown());
}

TEST_F(MainMenuSceneTest, EveryShellTextHasATranslationInEveryLanguage) {
  Boot();
  PassSplash();
  std::set<std::string> terms;
  for (auto* label : world->FindObjectsOfType<LocalizedLabel>(true))
    for (const auto& term : label->Terms()) terms.insert(term);
  // The menu's terms are gathered before this, since its labels go when the store scene replaces
  // it.
  ChooseStore();
  ASSERT_TRUE(RunUntil(600, [&] { return InStore(); }));
  Step();
  for (auto* label : world->FindObjectsOfType<LocalizedLabel>(true))
    for (const auto& term : label->Terms()) terms.insert(term);
  // Guards the loops below, which would pass without testing anything if no labels were found.
  EXPECT_GE(terms.size(), 15u);

  // A separate instance, so switching languages here leaves the shared one as it was.
  engine::Localization loc;
  ASSERT_TRUE(loc.Load(engine::AppPaths::AssetsFolder() / "localization"));
  const auto languages = loc.languages();
  for (const char* code : {"en", "de", "fr"})
    EXPECT_NE(std::find(languages.begin(), languages.end(), code), languages.end()) << code;
  // Goes through the languages found, not just the three named above: a newly added one must bring
  // every term gathered.
  for (const auto& code : languages) {
    loc.SetLanguage(code);
    for (const auto& term : terms) EXPECT_TRUE(loc.Has(term)) << code << ": " << term;
  }
}

}  // namespace
}  // namespace game::testing
