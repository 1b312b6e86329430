#pragma once

namespace engine {
class Object;
}

namespace game {

class RateUs;

// The rating prompt: a question, five stars to tap, a send button and a close button, on
// `canvas`, hidden until RateUs opens it. Escape closes it like its close button. The send
// button opens the game's store page from the settings.
RateUs* BuildRateUsPanel(engine::Object* canvas);

}  // namespace game
