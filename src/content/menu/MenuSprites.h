#pragma once

namespace game::menu {

// Names of the shell screens' pictures.
struct MenuSprites {
  static constexpr const char* kLogo = "ws_logo";
  static constexpr const char* kStartLook = "ws_start_look";
  static constexpr const char* kContinueLook = "ws_continue_look";
  static constexpr const char* kGroceryStore = "ws_store_grocery";
  static constexpr const char* kClothingStore = "ws_store_clothing";
  static constexpr const char* kLock = "ws_lock";
  static constexpr const char* kPaw = "ws_paw";
};

// Puts the pictures into the sprite registry once (a later call finds them there).
void RegisterMenuSprites();

}  // namespace game::menu
