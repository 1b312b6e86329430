/*
 * Turns keyboard, wheel and mouse input into placement actions once a frame, then shows a hint for
 * the state that results. The actions go through the hub's own methods, the same ones its
 * on-screen buttons call, so both ways obey the same rules. No state is kept between frames: the
 * lifted piece and the carried box are read from the hub and its inventory each time. Without a
 * hub nothing is acted on and the hint is hidden.
 */
#include "store/PlacementControls.h"

#include "app/LocalizedLabel.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "fixtures/FurnitureManager.h"
#include "fixtures/ObjectMoveHelper.h"
#include "player/ICarriedBox.h"
#include "player/Inventory.h"
#include "store/MarketManager.h"

namespace game {

void PlacementControls::Update() {
  MarketManager* hub = MarketManager::instance;
  FurnitureManager* piece = hub ? hub->furnitureInteract.get() : nullptr;
  Inventory* hands = hub ? hub->playerInventory.get() : nullptr;
  ICarriedBox* box = hands ? hands->CarriedBox() : nullptr;
  const bool furnitureBox = box && box->CarriedKind() == CarriedBoxKind::Furniture;
  const engine::Input& input = object()->world()->System<engine::Input>();
  const bool click = input.GetMouseButtonDown(0) && !PointerOnControls();
  if (piece) {
    const float wheel = input.mouseScrollDelta();
    // At most one action a frame, and turning wins over placing: a click in the same frame as Q or
    // a wheel step is dropped.
    if (input.GetKeyDown("Q") || wheel < 0) hub->RoateLeftFurniture();
    else if (input.GetKeyDown("E") || wheel > 0) hub->RoateRightFurniture();
    else if (click) hub->PlaceInteractableProduct();
  } else if (furnitureBox && click && hands) {
    hands->OpenItemBox();
  }
  // Read again because the action above may have changed it: placing clears furnitureInteract, and
  // the hint must not describe a piece already put down.
  piece = hub ? hub->furnitureInteract.get() : nullptr;
  if (piece && piece->objectMoveHelper) {
    const ObjectMoveHelper& move = *piece->objectMoveHelper;
    // RoutesOpen is asked only when the piece does not fit: open routes mean there is no room,
    // closed ones that it blocks the way.
    const char* status = move.IsPlaceable ? kFits : move.RoutesOpen() ? kNoRoom : kBlocksWay;
    ShowHint(TouchScreen() ? kHintTouch : kHintDesktop, status);
  } else if (furnitureBox) {
    ShowHint(TouchScreen() ? kHintOpenBoxTouch : kHintOpenBox, nullptr);
  } else {
    ShowHint(nullptr, nullptr);
  }
}

// Called every frame, so it touches the objects and labels only when something differs. A null
// hint hides the whole panel; a null status hides just the status line.
void PlacementControls::ShowHint(const char* hint, const char* status) {
  if (!hintPanel) return;
  if (hintPanel->activeSelf() != (hint != nullptr)) hintPanel->SetActive(hint != nullptr);
  if (!hint) return;
  if (hintLabel && hintLabel->term != hint) hintLabel->SetTerm(hint);
  if (statusLabel) {
    if (statusLabel->object()->activeSelf() != (status != nullptr)) statusLabel->object()->SetActive(status != nullptr);
    if (status && statusLabel->term != status) statusLabel->SetTerm(status);
  }
  // Compared as strings, since two equal texts need not share one address.
  if (statusText && status) statusText->color = std::string(status) == kFits ? fitsColor : refusedColor;
}

// Without a UI system no control can be under the pointer, so the click counts for the world.
bool PlacementControls::PointerOnControls() const {
  const engine::ui::UISystem* ui = engine::ui::UISystem::Find(*object()->world());
  return ui && ui->IsPointerOverUI();
}

bool PlacementControls::TouchScreen() const {
  const engine::ui::UISystem* ui = engine::ui::UISystem::Find(*object()->world());
  return ui && ui->touchControlsWanted();
}

}  // namespace game
