/*
 * Decides whether a physics query may report a collider, running the cheap layer and trigger tests
 * before the ancestor walk and the list search.
 */
#include "engine/physics/QueryFilter.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace engine {

bool QueryFilter::Accepts(const Collider& collider) const {
  const Object* o = collider.object();
  // The & 31 keeps the shift inside the 32-bit mask: layer 3 passes when bit 3 (value 8) is set.
  if (!o || ((layerMask >> (o->layer() & 31)) & 1u) == 0) return false;
  if (!hitTriggers && collider.isTrigger()) return false;
  if (ignoreTree)
    for (const Object* p = o; p; p = p->parent())
      if (p == ignoreTree) return false;
  if (ignore && std::find(ignore->begin(), ignore->end(), &collider) != ignore->end()) return false;
  return true;
}

}  // namespace engine
