/*
 * Builds a JSON snapshot of the player from the controller, the interaction component and the
 * inventory, each of which may be missing. The body is taken from the first of these that exists,
 * in that order, and the other fields fall back when their source is absent. Nothing in the world
 * is changed.
 */
#include "player/PlayerReport.h"

#include "engine/core/World.h"
#include "player/Inventory.h"
#include "player/ItemsDatabase.h"
#include "player/PlayerController.h"
#include "player/PlayerInteractionHanlder.h"
#include "engine/scene/Camera.h"

namespace game {

namespace {
nlohmann::ordered_json Vec(const engine::Vector3& v) { return nlohmann::ordered_json::array({v.x, v.y, v.z}); }

engine::Transform* ViewOf(const PlayerController* pc, const PlayerInteractionHanlder* pih) {
  if (pih && pih->_camera) return pih->_camera->transform();
  if (pc && pc->cameraTransform) return pc->cameraTransform.get();
  return nullptr;
}
}  // namespace

nlohmann::ordered_json PlayerReport(engine::World& world) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  auto* pc = world.FindObjectOfType<PlayerController>();
  auto* pih = world.FindObjectOfType<PlayerInteractionHanlder>();
  auto* inv = world.FindObjectOfType<Inventory>();
  engine::Object* body = pc ? pc->object() : pih ? pih->object() : inv ? inv->object() : nullptr;
  if (!body) {
    // Without a body this is the only key written; the others are left out, not set to null.
    out["position"] = nullptr;
    return out;
  }
  out["position"] = Vec(body->transform()->position());
  engine::Transform* view = ViewOf(pc, pih);
  out["view"] = Vec(view ? view->forward() : body->transform()->forward());
  out["yaw"] = body->transform()->eulerAngles().y;
  out["pitch"] = pc ? pc->clampX : 0.0f;
  out["crouching"] = pc && pc->crouch;
  out["aim"] = (pih && pih->currentObj) ? nlohmann::ordered_json(pih->currentObj->name()) : nullptr;
  engine::Object* held = inv ? inv->_currentBox.get() : nullptr;
  out["carrying"] = held ? nlohmann::ordered_json(held->name()) : nullptr;
  // A held box implies a non-null inv, so inv needs no test of its own here. With no entry found,
  // carriedItem is null while carriedItemId still gives the id.
  const Database* entry = (held && inv->database) ? inv->database->Find(inv->CurrentItemID) : nullptr;
  out["carriedItem"] = entry ? nlohmann::ordered_json(entry->name) : nullptr;
  out["carriedItemId"] = held ? nlohmann::ordered_json(inv->CurrentItemID) : nullptr;
  return out;
}

}  // namespace game
