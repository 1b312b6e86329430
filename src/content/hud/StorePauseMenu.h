#pragma once

namespace engine {
class Object;
}

namespace game {

class MarketManager;

// The store's pause button (top right of the screen) and the hub's pause panel with its
// resume, restart and home buttons. The panel is a pointer panel: Escape resumes.
void BuildPauseMenu(engine::Object* canvas, MarketManager& hub);

}  // namespace game
