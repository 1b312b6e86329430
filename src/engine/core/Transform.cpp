/*
 * Keeps the transform tree and converts between local and world space. Only the local pose is
 * stored as truth; the world matrix is a cache, rebuilt on demand after MarkDirty has flagged it.
 * World setters convert their value into the parent's space and go through the local setters, so
 * each change flags the whole subtree.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"

namespace engine {

bool Transform::BeingDestroyed() const { return object_ && object_->destroyed(); }

void Transform::MarkDirty() {
  worldDirty_ = true;
  ++version_;
  // Goes on into children that are already dirty, because their version must change too.
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  // Only unlinks. The local pose and the dirty flag are left to the caller.
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

Transform* Transform::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->object()->name() != head) continue;
    if (slash == std::string::npos) return c;
    // If the rest of the path fails here, the search goes on with later siblings of the same name.
    // For "a/b" with two children named "a", the second is tried when the first has no "b".
    if (Transform* t = c->Find(path.substr(slash + 1))) return t;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The range is that of the list without this transform. Moving A to 2 in [A, B, C] first leaves
  // [B, C], then gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // The world pose and active state must be read before detaching, as they depend on the old
  // parent.
  const Vector3 wp = position();
  const Quaternion wr = rotation();
  const Vector3 ws = lossyScale();
  const bool wasActive = object_->activeInHierarchy();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    const Quaternion pr = parent_ ? parent_->rotation() : math::Identity();
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    localRotation_ = glm::normalize(glm::inverse(pr) * wr);
    // Under a parent of scale 2, a world scale of 1 becomes a local scale of 0.5.
    localScale_ = ws / glm::max(ps, Vector3(1e-6f));
    localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
  }
  MarkDirty();
  object_->OnHierarchyChanged(wasActive);
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkDirty();
}

const Matrix4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.0f), localScale_);
    // Asking the parent recursively also refreshes any dirty ancestors, so they are clean once
    // this returns.
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

Quaternion Transform::rotation() const {
  // Built from the quaternions up to the root instead of the matrix, which has scale mixed in. The
  // result is not cached, so deep trees cost more.
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

// A product per axis that takes no account of rotations between the levels.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  // The order is free: the local position depends on the parent alone, not on this rotation.
  SetPosition(p);
  SetRotation(q);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
  const Vector3 dir = worldTarget - position();
  // With the target at this position there is no direction to face, so the rotation is kept.
  if (glm::length(dir) > 1e-6f) SetRotation(math::LookRotation(dir, up));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  // The fourth component of 1 makes the translation apply.
  return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

}  // namespace engine
