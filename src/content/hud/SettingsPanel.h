#pragma once

namespace engine {
class Object;
}

namespace game {

class GameSettingHandler;
class PlayerController;

// The settings panel: sound, music and look sensitivity sliders with their names, the
// language button that opens the language panel, a close button, and the privacy and support buttons when their addresses are set. It is a hidden
// pointer panel on `canvas` (Escape closes it like its close button); open it with the
// handler's OnClickOpenSetting. `player` is turned by the sensitivity (none in the menu).
GameSettingHandler* BuildSettingsPanel(engine::Object* canvas, PlayerController* player);

}  // namespace game
