#pragma once
// The position, rotation and scale of a game object, and its place in the hierarchy. Every game object
// has exactly one transform, its first component. Units: metres and degrees; the world is left-handed
// with y up, so forward is +z.

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

class Transform : public Component {
public:
    static void Register(TypeRegistry& registry);

    enum class Space { Self, World };

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    /// Local rotation as Euler angles in degrees, each in 0..360.
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& euler);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);

    /// World position.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    /// World rotation.
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    /// World rotation as Euler angles in degrees, each in 0..360.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    /// The world scale, approximated when a parent is rotated and scaled unevenly.
    Vector3 lossyScale() const;

    /// Unit axes of the world rotation.
    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    /// Rotation only: unaffected by scale and position.
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    /// Rotation and scale, no position.
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    /// Rotates by Euler angles (degrees), about the local axes or the world axes.
    void Rotate(const Vector3& euler, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    /// Turns forward towards `worldPosition`, with up as close to `worldUp` as possible. Looking at
    /// one's own position leaves the rotation unchanged.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0));

    /// The parent, or null at the top level of a scene.
    Transform* parent() const { return parent_; }
    /// Moves this object under `parent` (null: the top level of its own scene),
    /// as the last child. With `worldPositionStays` the world pose is kept, else the local one.
    /// Making an object a child of itself or of a descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();

    /// Children in order, those awaiting destruction at the end of the frame included.
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Child `index`; null when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// The children in order, the inactive ones only when asked for.
    std::vector<Transform*> Children(bool includeInactive) const;
    /// The first direct child named `name`, or a path of names separated by "/"; null when none.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    // The hierarchy links are written by the lifecycle scheduler only (see LifecycleScheduler.h).
    friend class LifecycleScheduler;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace engine
