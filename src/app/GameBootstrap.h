#pragma once

namespace engine {
class World;
}

namespace game {

// What both programs do at start, before their first frame.
class GameBootstrap {
 public:
  // Names the game's layers, reads the catalogue and the new-store records from the assets,
  // registers the scenes, installs the services that live for the whole run (sound,
  // analytics) and loads scene 0: the splash, then the main menu. False (logged) when the
  // assets cannot be read: the game cannot run then.
  static bool Start(engine::World& world);

  // The exit dialog's "yes": the program ends its frame loop when it sees this.
  static void RequestQuit();
  static bool QuitRequested();
};

}  // namespace game
