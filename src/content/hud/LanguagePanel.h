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
engine::Object* BuildLanguagePanel(engine::Object* canvas, engine::ui::Image* flagIcon);

}  // namespace game
