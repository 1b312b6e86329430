#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

// The no-internet notice that lives for the whole run: a small strip at the top right,
// under the pause button, that says the internet cannot be reached. It takes no input and
// covers no button, so the game plays on under it. Its InternetChecker asks the address
// from the game's settings.
engine::Object* MakeNoInternetNotice(engine::World& world);

}  // namespace game
