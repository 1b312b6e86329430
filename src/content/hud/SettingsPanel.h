#pragma once

namespace engine {
class Object;
}

namespace game {

class GameSettingHandler;
class PlayerController;

// The settings panel, in tabs: general (sound, music, the language button that opens the
// language panel, the privacy and support buttons when their addresses are set), controls
// (look speed, field of view, head bob, inverted look), interface (size, larger text,
// colour-blind-safe colours), graphics (full screen, vsync, frame cap, shadows, render scale)
// and keys (every action's key, rebindable, and a reset). It is a hidden pointer panel on
// `canvas` (Escape closes it like its close button); open it with the handler's
// OnClickOpenSetting. `player` is turned by the sensitivity (none in the menu).
GameSettingHandler* BuildSettingsPanel(engine::Object* canvas, PlayerController* player);

}  // namespace game
