/*
 * Declares the node that gives each object its pose and its place in the tree. Setters change the
 * local pose, while world values are derived from it and the parents on request. Links between
 * nodes are plain pointers that own nothing, since each transform lives inside its object.
 */
#pragma once
#include <vector>

#include "engine/core/Anchored.h"
#include "engine/core/Math.h"

namespace engine {

class Object;

// Place of an object in its parent's space, and the tree of objects.
class Transform : public Anchored {
 public:
  explicit Transform(Object* owner) : object_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object* object() const { return object_; }
  bool BeingDestroyed() const override;  // its object is
  Transform* parent() const { return parent_; }
  // A live reference: calling SetParent or SetSiblingIndex on a child while looping over it
  // changes the list underneath.
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws std::out_of_range for a bad index; a negative one turns into a huge unsigned value and
  // is caught too.
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  Transform* Find(const std::string& path) const;  // "a/b/c" below this transform
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform* other) const;  // true for itself as well

  // Keeps the world pose unless worldPositionStays is false.
  void SetParent(Transform* newParent, bool worldPositionStays = true);

  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vector3& p);
  void SetLocalRotation(const Quaternion& q);
  void SetLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& deg) { SetLocalRotation(math::Euler(deg)); }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  void SetEulerAngles(const Vector3& deg) { SetRotation(math::Euler(deg)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * math::kForward; }
  Vector3 right() const { return rotation() * math::kRight; }
  Vector3 up() const { return rotation() * math::kUp; }
  // Moves along world axes, whereas Rotate multiplies on the right and so turns about the
  // transform's own axes.
  void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(const Vector3& localEulerDeg) { SetLocalRotation(localRotation_ * math::Euler(localEulerDeg)); }
  void LookAt(const Vector3& worldTarget, const Vector3& up = math::kUp);

  // Refers to the cached matrix, whose contents change with a later rebuild, so copy it to keep a
  // pose.
  const Matrix4& localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  // Directions are only rotated; scale and position have no effect, unlike in TransformPoint.
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

  // Bumped on every change of this transform or an ancestor; systems that mirror
  // transforms (physics, renderer) compare it to skip unchanged objects.
  unsigned version() const { return version_; }

 private:
  friend class Object;
  friend class World;
  void MarkDirty();
  void DetachFromParent();

  Object* object_;
  Transform* parent_ = nullptr;
  // The order is the sibling order, which Find and the component searches follow.
  std::vector<Transform*> children_;
  Vector3 localPosition_{0, 0, 0};
  // The first number is w, so this is the identity rotation.
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  // Mutable because const readers rebuild the cache. It is valid only while worldDirty_ is false.
  mutable Matrix4 world_{1.0f};
  mutable bool worldDirty_ = true;
  // Compare for a difference, not for size: one call can raise it more than once, as
  // SetPositionAndRotation does.
  unsigned version_ = 0;
};

}  // namespace engine
