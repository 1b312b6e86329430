/*
 * Holds slash-separated paths from a root object down, with counts for numbered children; the
 * strings repeat by hand the names given where the objects are built, so a rename has to be made
 * in both places or the path no longer leads to its object.
 */
#pragma once

// Names (and paths) of the store scene's objects.
namespace game::store_names {
inline constexpr const char* kRoot = "Store";
inline constexpr const char* kFloor = "Store/Shop/Floor";
inline constexpr const char* kCounter = "Store/Shop/Counter";
inline constexpr const char* kCounterStands = "Store/Shop/Counter/Stands";  // Stand0..Stand5
inline constexpr const char* kCounterCamera = "Store/Shop/Counter/CounterCamera";
inline constexpr const char* kComputer = "Store/Shop/Computer";
inline constexpr const char* kShopSign = "Store/Shop/ShopSign";
inline constexpr const char* kDustBin = "Store/Shop/DustBin";
// AtmInteractable and its outline sit on the child Body, not on this object.
inline constexpr const char* kCashMachine = "Store/Shop/CashMachine";
inline constexpr const char* kFurnitureParent = "Store/Shop/FurnitureParent";
inline constexpr const char* kPlayerSpawnPoint = "Store/Shop/PlayerSpawnPoint";
inline constexpr const char* kStoreEntryPoint = "Store/Shop/StoreEntryPoint";
inline constexpr const char* kExpansionAreas = "Store/Shop/ExpansionAreas";  // Expansion1..
inline constexpr const char* kDeliveryPoints = "Store/Street/DeliveryPoints";  // DeliveryPoint0..
inline constexpr const char* kStreetPaths = "Store/Street/StreetPaths";  // StreetPath0..3, waypoints P0..
inline constexpr const char* kExitPaths = "Store/Street/ExitPaths";      // ExitPath0..3
inline constexpr const char* kTrafficPaths = "Store/Street/TrafficPaths";  // TrafficPathA, TrafficPathB
inline constexpr const char* kPlayer = "Player";
// This object carries the Animator; the main Camera component is on its child EyeCamera.
inline constexpr const char* kPlayerCamera = "Player/PlayerCamera";
inline constexpr const char* kPickCamera = "Player/PlayerCamera/FpsPickCam";
inline constexpr const char* kHandsPoint = "Player/PlayerCamera/HandsPoint";
inline constexpr int kExpansionCount = 2;
// Has to equal the loop bound in BuildCounter, where i runs from 0 to 5 and the last stand is at x
// = 1.05 + 0.8 * 5 = 5.05.
inline constexpr int kStandCount = 6;
inline constexpr int kPathCount = 4;
}  // namespace game::store_names
