/*
 * Builds the opening scene of the game in one pass: lasting services, camera, save loader, click
 * handlers and then a single canvas with every screen on it. The local builders create the widgets
 * and bind their buttons, and leave what others need in a MenuParts value. BuildMainMenuScene then
 * copies those pointers into the handler components, which run the screens from there on. The
 * order of the builder calls matters twice: it is the drawing order on the canvas, and later
 * builders read parts that earlier ones filled.
 */
#include "content/menu/MainMenuScene.h"

#include "app/ButtonEffectScript.h"
#include "app/GameSettingHandler.h"
#include "app/LoadingHandler.h"
#include "app/LocalizedLabel.h"
#include "app/MainMenuHandler.h"
#include "app/MidSceneHandler.h"
#include "app/SplashScript.h"
#include "content/LastingServices.h"
#include "content/hud/SettingsPanel.h"
#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "data/GameLoadDataManager.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/EscapeKeyHandler.h"

namespace game {

namespace {

using engine::Object;
using engine::Ref;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectSpec;
using engine::ui::Text;
using engine::ui::UIBuilder;
using menu::Palette;

// Addresses opened by the rate and more-games buttons; a button shows only when its
// address is set.
constexpr const char* kStorePageLink = "";
constexpr const char* kMoreGamesLink = "";

// The anchor ax, ay is a fraction of the parent, with 0, 0 at the bottom left and 1, 1 at the top
// right; x, y is the offset from it in canvas units. So a negative y hangs a widget down from the
// top edge.
RectSpec At(float ax, float ay, float x, float y, float w, float h) { return RectSpec::At({ax, ay}, {x, y}, {w, h}); }

// Ties a click to a handler method without arguments. The Ref is asked again on each click, and
// nothing is called once it yields null. Methods that take an argument, such as SelectMode, need
// their own lambda instead.
template <class T>
void Bind(Button* button, T* target, void (T::*handler)()) {
  menu::OnClick(button, [t = Ref<T>(target), handler] {
    if (T* p = t.get()) (p->*handler)();
  });
}

// Scatters faint paw prints over the screen. The first two numbers of a spot are its anchor, so
// the pattern spreads with the screen's shape while the paws keep their size.
void Decorate(Object* screen) {
  struct Spot {
    float x, y, size, turn;
  };
  const Spot spots[] = {{0.08f, 0.82f, 120, 20},  {0.18f, 0.30f, 90, -15}, {0.90f, 0.70f, 140, -25},
                        {0.80f, 0.22f, 100, 10},  {0.26f, 0.58f, 70, 35},  {0.74f, 0.40f, 80, -40}};
  int i = 0;
  for (const Spot& s : spots) {
    // The paw sprite is white, so the panel colour tints it: teal at a tenth of full opacity.
    Image* paw = UIBuilder::Panel(screen, "Paw" + std::to_string(i++), At(s.x, s.y, 0, 0, s.size, s.size),
                                  {Palette::Teal().r, Palette::Teal().g, Palette::Teal().b, 0.10f}, 0, menu::MenuSprites::kPaw);
    // Without this a paw could catch the pointer in place of what lies under it.
    paw->raycastTarget = false;
    paw->transform()->SetLocalRotation(engine::math::Euler(0, 0, s.turn));
  }
}

// Carries the objects from the builders to the wiring at the end of BuildMainMenuScene. A field is
// null until its builder has run, so a builder that reads one must come after the builder that
// fills it.
struct MenuParts {
  Object* menuScreen = nullptr;
  Button* startButton = nullptr;
  Button* newGameButton = nullptr;
  Object* logo = nullptr;
  Object* modePanel = nullptr;
  std::vector<Ref<Button>> modeButtons;
  Object* newGameConfirm = nullptr;
  Object* exitScreen = nullptr;
  Object* loading = nullptr;
  Object* splash = nullptr;
};

// Fills the menu screen, logo, start button and new game button of `parts`. The settings button is
// added later by BuildSettingsButton, because its panel has to lie above this screen.
void BuildMenuScreen(Object* canvas, MainMenuHandler& mainMenu, MidSceneHandler& mid, MenuParts& parts) {
  Image* bg = UIBuilder::Panel(canvas, MainMenuNames::kMenu, RectSpec::Fill(), Palette::Cream());
  Object* screen = bg->object();
  screen->SetActive(false);  // the splash shows it
  parts.menuScreen = screen;
  // The paws go in first so that the logo, texts and buttons draw over them.
  Decorate(screen);

  Image* logo = UIBuilder::Panel(screen, "Logo", At(0.5f, 1, 0, -50, 300, 300), engine::Color::White(), 0,
                                 menu::MenuSprites::kLogo);
  logo->raycastTarget = false;
  parts.logo = logo->object();
  Text* title = menu::TermLabel(screen, "Title", At(0.5f, 1, 0, -350, 1300, 140), "Game.Title", 116, Palette::DeepTeal());
  title->bold = true;
  menu::TermLabel(screen, "Tagline", At(0.5f, 1, 0, -480, 1300, 64), "Menu.Tagline", 44, Palette::Ink());

  // Start and New Game hang from the top like the title above them, so that on a wide
  // phone screen (less height in canvas units) the tagline still clears them.
  Button* start = menu::MenuButton(screen, MainMenuNames::kStartButton, At(0.5f, 1, 0, -575, 600, 150),
                                   "Menu.Start", engine::Color::White(), 60);
  // The start button wears a picture in place of a plain colour. Its 600 by 150 size has the same
  // 4 to 1 shape as the picture, which keeps the round ends round, and the corner radius is
  // cleared because the picture brings its own ends.
  if (auto* image = start->object()->GetComponent<Image>()) {
    image->sprite = menu::MenuSprites::kStartLook;
    image->cornerRadius = 0;
  }
  Bind(start, &mainMenu, &MainMenuHandler::OpenModePanel);
  parts.startButton = start;

  Button* newGame = menu::MenuButton(screen, MainMenuNames::kNewGameButton, At(0.5f, 1, 0, -778, 440, 104),
                                     "Menu.NewGame", Palette::DeepTeal(), 42);
  Bind(newGame, &mainMenu, &MainMenuHandler::OpenNewGameConfirm);
  parts.newGameButton = newGame;

  Button* rate = menu::MenuButton(screen, "RateButton", At(0, 0, 50, 50, 320, 96), "Menu.RateUs", Palette::Teal(), 38);
  Bind(rate, &mid, &MidSceneHandler::OnClickRate);
  rate->object()->SetActive(*kStorePageLink != '\0');
  Button* more = menu::MenuButton(screen, "MoreGamesButton", At(0, 0, 400, 50, 320, 96), "Menu.MoreGames",
                                  Palette::Teal(), 38);
  Bind(more, &mid, &MidSceneHandler::OnClickMoreGames);
  more->object()->SetActive(*kMoreGamesLink != '\0');
  Button* exit = menu::MenuButton(screen, "ExitButton", At(1, 0, -50, 50, 280, 96), "Menu.Exit", Palette::Orange(), 38);
  Bind(exit, &mid, &MidSceneHandler::OnClickExit);
}

// The settings open from the top right corner of the menu.
void BuildSettingsButton(Object* screen, GameSettingHandler* settings) {
  Button* button = menu::MenuButton(screen, "SettingsButton", At(1, 1, -50, -50, 320, 96), "Menu.Settings",
                                    Palette::Teal(), 38);
  Bind(button, settings, &GameSettingHandler::OnClickOpenSetting);
}

// Makes one store choice as a clickable card with a picture and a translated label. `open` decides
// both the look and whether the button can be used: a closed card gets a grey face, a muted border
// and a muted label.
Button* StoreCard(Object* window, const std::string& name, float x, const char* icon, const char* term, bool open) {
  Image* card = UIBuilder::Panel(window, name, At(0.5f, 0.5f, x, 10, 500, 420),
                                 open ? engine::Color::White() : engine::Color{0.90f, 0.90f, 0.91f, 1}, 28);
  card->borderColor = open ? Palette::Orange() : Palette::Muted();
  card->borderWidth = 5;
  auto* button = card->object()->AddComponent<Button>();
  // The card image doubles as the button's graphic, so the whole 500 by 420 area is the target;
  // the picture on top lets the pointer through for the same reason.
  button->targetGraphic = card;
  button->SetInteractable(open);
  Image* picture = UIBuilder::Panel(card->object(), "Icon", At(0.5f, 1, 0, -30, 250, 250), engine::Color::White(), 0, icon);
  picture->raycastTarget = false;
  menu::TermLabel(card->object(), "Label", At(0.5f, 0, 0, 40, 460, 100), term, 44, open ? Palette::Ink() : Palette::Muted());
  return button;
}

// Builds the store choice. The number passed to SelectMode is the card's place in
// parts.modeButtons, 0 for grocery and 1 for clothing, so keep the two in step when adding a
// store.
void BuildModePanel(Object* canvas, MainMenuHandler& mainMenu, MenuParts& parts) {
  Object* window = menu::Dialog(canvas, MainMenuNames::kModePanel, {1240, 720});
  // Dialog returns the window, but the dimming layer around it is what must be shown and hidden,
  // so the parent is kept.
  parts.modePanel = window->parent();
  menu::TermLabel(window, "Title", RectSpec::TopBand(36, 96, 40), "Menu.ChooseStore", 64, Palette::DeepTeal());

  Button* grocery = StoreCard(window, "PetGroceryStore", -300, menu::MenuSprites::kGroceryStore,
                              "Menu.PetGroceryStore", true);
  // StoreCard makes a bare Button, without the effect script that MenuButton adds; only the usable
  // card gets it.
  grocery->object()->AddComponent<ButtonEffectScript>();
  menu::OnClick(grocery, [m = Ref<MainMenuHandler>(&mainMenu)] { if (m) m->SelectMode(0); });

  // The second mode has no store in this game yet: it is shown, locked.
  Button* clothing = StoreCard(window, "ClothingStore", 300, menu::MenuSprites::kClothingStore,
                               "Menu.ClothingStore", false);
  menu::OnClick(clothing, [m = Ref<MainMenuHandler>(&mainMenu)] { if (m) m->SelectMode(1); });
  // The lock and badge are children of the card added after its picture and label, so they draw
  // over both.
  Image* lock = UIBuilder::Panel(clothing->object(), "Lock", At(1, 1, -24, -24, 96, 96), engine::Color::White(), 0,
                                 menu::MenuSprites::kLock);
  lock->raycastTarget = false;
  Image* badge = UIBuilder::Panel(clothing->object(), "ComingSoon", At(0.5f, 0, 0, 140, 320, 66), Palette::Orange(), 33);
  badge->raycastTarget = false;
  menu::TermLabel(badge->object(), "Text", RectSpec::Fill(8), "Menu.ComingSoon", 34, engine::Color::White());
  parts.modeButtons = {grocery, clothing};

  Button* back = menu::MenuButton(window, "BackButton", At(0.5f, 0, 0, 30, 320, 84), "Menu.Back", Palette::DeepTeal(), 38);
  Bind(back, &mainMenu, &MainMenuHandler::CloseModePanel);
}

// Builds a hidden question window and hands its two buttons back through `yes` and `no`, unbound.
// The return value is the layer to show or hide, not the window. The buttons are 320 wide and
// their offsets 400 apart, which leaves a gap of 80.
Object* YesNoDialog(Object* canvas, const char* name, const char* question, Button*& yes, Button*& no) {
  Object* window = menu::Dialog(canvas, name, {1000, 480});
  menu::TermLabel(window, "Question", At(0.5f, 1, 0, -50, 880, 230), question, 50, Palette::Ink());
  yes = menu::MenuButton(window, "YesButton", At(0.5f, 0, -200, 50, 320, 100), "Common.Yes", Palette::Orange(), 42);
  no = menu::MenuButton(window, "NoButton", At(0.5f, 0, 200, 50, 320, 100), "Common.No", Palette::Teal(), 42);
  return window->parent();
}

void BuildDialogs(Object* canvas, MainMenuHandler& mainMenu, MidSceneHandler& mid, MenuParts& parts) {
  // Both dialogs reuse these two pointers, so the first pair must be bound before the second
  // YesNoDialog call overwrites them.
  Button *yes = nullptr, *no = nullptr;
  parts.newGameConfirm = YesNoDialog(canvas, MainMenuNames::kNewGameConfirm, "Menu.NewGameConfirm", yes, no);
  Bind(yes, &mainMenu, &MainMenuHandler::StartNewGame);
  Bind(no, &mainMenu, &MainMenuHandler::CloseNewGameConfirm);
  parts.exitScreen = YesNoDialog(canvas, MainMenuNames::kExitScreen, "Menu.ExitQuestion", yes, no);
  Bind(yes, &mid, &MidSceneHandler::OnClickYes);
  Bind(no, &mid, &MidSceneHandler::OnClickNo);
}

// Builds the loading screen, hidden, with its handler on the screen object itself. The handler
// gets the bar and percent text to update and the save loader to wait for.
void BuildLoadingScreen(Object* canvas, GameLoadDataManager* loader, MenuParts& parts) {
  Image* bg = UIBuilder::Panel(canvas, MainMenuNames::kLoading, RectSpec::Fill(), Palette::Teal());
  Object* screen = bg->object();
  screen->SetActive(false);
  parts.loading = screen;
  UIBuilder::Panel(screen, "Logo", At(0.5f, 0.5f, 0, 150, 320, 320), engine::Color::White(), 0, menu::MenuSprites::kLogo)
      ->raycastTarget = false;
  menu::TermLabel(screen, "Title", At(0.5f, 0.5f, 0, -70, 1000, 90), "Loading.Text", 56, engine::Color::White());
  Image* fill = menu::ProgressBar(screen, "Bar", At(0.5f, 0.5f, 0, -190, 900, 48), Palette::Track(), Palette::Orange());
  Text* percent = UIBuilder::Label(screen, "Percent", At(0.5f, 0.5f, 0, -265, 300, 70), "0%", 44, engine::Color::White());

  auto* handler = screen->AddComponent<LoadingHandler>();
  handler->loadingBg = bg;
  handler->loadingFiller = fill;
  handler->loadingProgress = percent;
  handler->waitForLoaders = {loader};
}

// Builds the splash, which unlike the other full screens is left active, so it is what the player
// sees first. It needs parts.menuScreen already set, since that is the screen it goes on to.
void BuildSplashScreen(Object* canvas, MenuParts& parts) {
  Image* bg = UIBuilder::Panel(canvas, MainMenuNames::kSplash, RectSpec::Fill(), Palette::DeepTeal());
  Object* screen = bg->object();
  parts.splash = screen;
  UIBuilder::Panel(screen, "Logo", At(0.5f, 0.5f, 0, 130, 400, 400), engine::Color::White(), 0, menu::MenuSprites::kLogo)
      ->raycastTarget = false;
  Text* title = menu::TermLabel(screen, "Title", At(0.5f, 0.5f, 0, -140, 1300, 140), "Game.Title", 116, Palette::Cream());
  title->bold = true;
  Image* fill = menu::ProgressBar(screen, "Bar", At(0.5f, 0, 0, 170, 700, 30), Palette::Track(), Palette::Orange());
  Text* percent = UIBuilder::Label(screen, "Percent", At(0.5f, 0, 0, 100, 300, 60), "0%", 36, Palette::Cream());

  auto* splash = screen->AddComponent<SplashScript>();
  splash->loadingFiller = fill;
  splash->loadingProgress = percent;
  splash->nextScreen = parts.menuScreen;
}

}  // namespace

// Creates everything in dependency order: pictures and services, then the loader and handlers,
// then the widgets that refer to them, and last the fields of the handlers that refer back to
// widgets.
void BuildMainMenuScene(engine::World& world) {
  menu::RegisterMenuSprites();
  InstallLastingServices(world);

  Object* cameraObject = world.CreateObject("MenuCamera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Palette::Cream();

  SharedGameData& data = SharedGameData::Instance();
  auto* loader = world.CreateObject(MainMenuNames::kLoader)->AddComponent<GameLoadDataManager>();
  // The loader works on the records of the shared game data, the same instance whose
  // duringGameData the menu handler receives below.
  loader->UseRecords(data);

  Object* handlers = world.CreateObject("MenuHandlers");
  auto* mainMenu = handlers->AddComponent<MainMenuHandler>();
  auto* mid = handlers->AddComponent<MidSceneHandler>();
  handlers->AddComponent<EscapeKeyHandler>();  // Escape closes the settings like their close button
  mid->storePageLink = kStorePageLink;
  mid->moreGameLink = kMoreGamesLink;

  // Later siblings draw on top: the menu, its panels, the loading screen, the splash.
  Object* canvas = UIBuilder::Canvas(world, MainMenuNames::kCanvas, 0);
  MenuParts parts;
  // This call has to come first: the settings button and the splash both use the menu screen it
  // stores in `parts`.
  BuildMenuScreen(canvas, *mainMenu, *mid, parts);
  BuildModePanel(canvas, *mainMenu, parts);
  BuildDialogs(canvas, *mainMenu, *mid, parts);
  // The argument is evaluated before the call, so the settings panel joins the canvas here, above
  // the menu and dialogs but below the loading screen and splash. The button itself becomes a
  // child of the menu screen and hides with it.
  BuildSettingsButton(parts.menuScreen, BuildSettingsPanel(canvas, nullptr));
  BuildLoadingScreen(canvas, loader, parts);
  BuildSplashScreen(canvas, parts);

  mid->playScreen = parts.menuScreen;
  mid->loadingScreen = parts.loading;
  mid->exitScreen = parts.exitScreen;

  mainMenu->loading = parts.loading;
  // The handler receives the button's image, both looks and the label, which is all it needs to
  // turn Start into Continue and back.
  mainMenu->startGameButtonImage = parts.startButton->object()->GetComponent<Image>();
  mainMenu->startGameSprite = menu::MenuSprites::kStartLook;
  mainMenu->continueGameSprite = menu::MenuSprites::kContinueLook;
  // Relies on the child named "Text", where MenuButton puts the LocalizedLabel. Renaming that
  // child breaks this chain.
  mainMenu->startGameLabel = parts.startButton->object()->Child("Text")->GetComponent<LocalizedLabel>();
  mainMenu->newGameButton = parts.newGameButton;
  mainMenu->modePanel = parts.modePanel;
  mainMenu->modeButtons = parts.modeButtons;
  mainMenu->newGameConfirm = parts.newGameConfirm;
  mainMenu->logo = parts.logo;
  mainMenu->gameData = data.duringGameData;
  // This is the same loader the loading screen waits for, so both handlers follow one load.
  mainMenu->gameDataList = {loader};
  mainMenu->splashScreen = parts.splash;
  mainMenu->menuScreen = parts.menuScreen;
}

}  // namespace game
