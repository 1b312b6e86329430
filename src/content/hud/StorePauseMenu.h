#pragma once

namespace engine {
class Object;
}

namespace game {

class MarketManager;

// The store's pause button (top right of the screen), built under the panels so that an
// open panel covers it.
void BuildPauseButton(engine::Object* canvas, MarketManager& hub);
// The hub's pause panel with its resume, settings, restart and home buttons, over the other panels.
// It is a pointer panel: Escape resumes.
void BuildPauseMenu(engine::Object* canvas, MarketManager& hub);

}  // namespace game
