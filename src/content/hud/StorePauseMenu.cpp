/*
 * Builds the store's pause button and the pause dialog it leads to, and wires their clicks to the
 * hub. A click runs a hub method first and then, for restart and home, a scene change on the hub's
 * world. The dialog's layer is handed to the hub as its pause panel, so the hub must outlive
 * neither button: each callback holds a weak reference and does nothing once the hub is gone.
 */
#include "content/hud/StorePauseMenu.h"

#include "app/GameSettingHandler.h"
#include "app/SceneFlow.h"
#include "content/hud/HudBand.h"
#include "content/hud/SettingsPanel.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuilder.h"
#include "player/PlayerController.h"
#include "store/MarketManager.h"
#include "store/PointerPanel.h"

namespace game {

namespace {

using engine::ui::RectSpec;
using engine::ui::UIBuilder;

// Runs `handler` on the hub, and then `after` on its world, while the hub exists.
void BindHub(engine::ui::Button* button, MarketManager& hub, void (MarketManager::*handler)(),
             bool (*after)(engine::World&) = nullptr) {
  menu::OnClick(button, [ref = engine::Ref<MarketManager>(&hub), handler, after] {
    if (!ref) return;
    // Read before the handler runs, so that the scene step needs nothing more from the hub
    // afterwards.
    engine::World* world = ref->object()->world();
    (ref.get()->*handler)();
    if (after) after(*world);
  });
}

}  // namespace

void BuildPauseButton(engine::Object* canvas, MarketManager& hub) {
  engine::ui::Button* pause = UIBuilder::IconButton(canvas, "PauseButton", hud::PauseButtonPlace(),
                                                    "icon_pause", engine::Color::White(), {0.09f, 0.36f, 0.38f, 0.92f});
  BindHub(pause, hub, &MarketManager::OnClickPause);
}

void BuildPauseMenu(engine::Object* canvas, MarketManager& hub) {
  // Created before the settings panel on the same canvas, since later children draw on top.
  engine::Object* window = menu::Dialog(canvas, "PausePanel", {640, 800});
  menu::TermLabel(window, "Title", RectSpec::TopBand(40, 80, 40), "Pause.Title", 52, menu::Palette::Ink());
  // `y` steps by 140 for a height of 110, leaving gaps of 30; a fifth button at -770 would overrun
  // the 800 high window.
  auto button = [window](const char* name, float y, const char* term, const engine::Color& color) {
    return menu::MenuButton(window, name, RectSpec::At({0.5f, 1}, {0, y}, {440, 110}), term, color, 40);
  };
  BindHub(button("ResumeButton", -210, "Pause.Resume", menu::Palette::Teal()), hub, &MarketManager::OnClickResume);
  // The settings open over the pause panel; closing them returns to it.
  GameSettingHandler* settings =
      BuildSettingsPanel(canvas, canvas->world()->FindObjectOfType<PlayerController>(true));
  menu::OnClick(button("SettingsButton", -350, "Pause.Settings", menu::Palette::DeepTeal()),
                [ref = engine::Ref<GameSettingHandler>(settings)] {
                  if (ref) ref->OnClickOpenSetting();
                });
  BindHub(button("RestartButton", -490, "Pause.Restart", menu::Palette::Orange()), hub,
          &MarketManager::OnClickRestart, &SceneFlow::ReloadGameplay);
  BindHub(button("HomeButton", -630, "Pause.Home", menu::Palette::Muted()), hub, &MarketManager::OnClickHome,
          &SceneFlow::LeaveGameplayForMenu);
  // The dim layer around the window, so that hiding it hides both.
  engine::Object* layer = window->parent();
  hub.pausePanel = layer;
  PointerPanel::On(layer, [ref = engine::Ref<MarketManager>(&hub)] {
    if (ref) ref->OnClickResume();
  });
}

}  // namespace game
