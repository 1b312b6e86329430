#pragma once

namespace engine {
class Object;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

// The language panel: a card for every language the game ships (its flag and its name in
// itself), the current one marked, and a close button. A hidden pointer panel on `canvas`
// (Escape closes it like its close button); returns its root, to be shown to open it.
// `flagIcon` (may be null) shows the current language's flag where the panel is opened from.
// In the store the panel is the screen manager's languagePanel, its cards its langBtnList.
engine::Object* BuildLanguagePanel(engine::Object* canvas, engine::ui::Image* flagIcon);
// Opens or closes the panel: through the store's screen manager (ShowLanguagePanel,
// HideLanguagePanel) when it holds the panel, by itself elsewhere (the main menu).
void SetLanguagePanelShown(engine::Object* panel, bool shown);

}  // namespace game
