/*
 * Stores only the local pose and works out world values on request by walking up the parents.
 * Nothing has to be refreshed when an ancestor moves, but each world query costs more the deeper
 * the object sits. World setters convert into the parent's space before storing. Hierarchy links
 * are only read here; SetParent and SetSiblingIndex hand changes to the lifecycle scheduler.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

void Transform::Register(TypeRegistry& r) {
    r.Component<Transform, Component>("Transform")
        .Field("localPosition", &Transform::localPosition_)
        .Field("localRotation", &Transform::localRotation_)
        .Field("localScale", &Transform::localScale_);
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalised on each write, so rounding errors do not build up when Rotate multiplies onto the
    // stored value again and again.
    localRotation_ = q.Normalized();
}
Vector3 Transform::localEulerAngles() const {
    return localRotation_.EulerAngles();
}
void Transform::SetLocalEulerAngles(const Vector3& euler) {
    localRotation_ = Quaternion::Euler(euler);
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
}

Vector3 Transform::position() const {
    // The local position is given in the parent's space, so this object's own rotation and scale
    // play no part.
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
}

Quaternion Transform::rotation() const {
    // The parent's rotation stands on the left: the local rotation applies first, then each
    // ancestor's in turn.
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for the local rotation.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).Normalized();
}

Vector3 Transform::eulerAngles() const {
    return rotation().EulerAngles();
}
void Transform::SetEulerAngles(const Vector3& euler) {
    SetRotation(Quaternion::Euler(euler));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotations between the levels: a parent scale of (2, 2,
    // 2) and a local scale of (1, 3, 1) give (2, 6, 2).
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::forward() const {
    return rotation() * Vector3::Forward();
}
Vector3 Transform::right() const {
    return rotation() * Vector3::Right();
}
Vector3 Transform::up() const {
    return rotation() * Vector3::Up();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The local matrix is on the right, so a point passes through this object's scale, rotation
    // and position before the parent's.
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    // Builds and inverts the whole chain on each call; keep the result when converting many
    // points.
    return localToWorldMatrix().Inverse();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return localToWorldMatrix().MultiplyPoint3x4(local);
}
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return worldToLocalMatrix().MultiplyPoint3x4(world);
}
Vector3 Transform::TransformDirection(const Vector3& local) const {
    return rotation() * local;
}
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}
Vector3 Transform::TransformVector(const Vector3& local) const {
    return localToWorldMatrix().MultiplyVector(local);
}
Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    return worldToLocalMatrix().MultiplyVector(world);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // The delta is turned but not scaled, so it is a world distance in both modes: under a parent
    // scaled by 2, a delta of length 1 still moves the object 1 unit in the world.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space relativeTo) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // The same holds for the axis and angle overload.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the pivot, then adds the pivot back. With the pivot at (1, 0, 0), the
    // object at (3, 0, 0) and 180 degrees about y, the offset (2, 0, 0) becomes (-2, 0, 0) and the
    // object lands at (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // A squared length, so the limit is a distance of 0.00001; anything shorter gives no usable
    // direction.
    if (dir.SqrMagnitude() < 1e-10f)
        return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

std::vector<Transform*> Transform::Children(bool includeInactive) const {
    std::vector<Transform*> out;
    for (Transform* c : children_)
        if (includeInactive || c->gameObject().activeSelf())
            out.push_back(c);
    return out;
}

// Goes down one level per path part and commits to the first child with that name: if two children
// are called "a" and only the second has a "b", "a/b" finds nothing. An empty name gives null, not
// this transform.
Transform* Transform::Find(std::string_view name) const {
    const Transform* t = this;
    while (!name.empty()) {
        const size_t slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next)
            return nullptr;
        t = next;
        // Without a slash the part was the whole rest, and an empty name ends the loop. A trailing
        // slash therefore changes nothing: "a/" finds the same child as "a".
        name = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

// The walk starts at this transform, so it counts as a child of itself. SetParent relies on that
// to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // Checked before anything changes, since a cycle would make every walk up the parents endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot make " + DescribeObject(&gameObject()) + " a child of " +
                   DescribeObject(&parent->gameObject()) + ": it would be its own ancestor.");
        return;
    }
    // The world pose has to be read before Reparent: these getters go through the parent link, and
    // afterwards they would answer for the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    LifecycleScheduler& lifecycle = Engine::Current().Lifecycle();
    lifecycle.Reparent(*this, parent);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            // Divides the new parent's scale out again: a world scale of 6 under a parent scale of
            // 2 gives 3. Where the parent's scale is 0, the world value is stored undivided.
            auto div = [](float a, float b) { return b != 0 ? a / b : a; };
            localScale_ = Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
        } else {
            localScale_ = worldScale;
        }
    }
    // Comes after the pose is settled, so whatever it sets off sees the final position, rotation
    // and scale.
    lifecycle.ActiveChanged(gameObject());
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
    if (list) {
        auto it = std::find(list->begin(), list->end(), this);
        return static_cast<int>(it - list->begin());
    }
    const auto& roots = gameObject().scene().GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), &gameObject());
    // A top-level object that is not in its scene's list reports 0, the same as the first one.
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    Engine::Current().Lifecycle().SetSiblingIndex(*this, index);
}

void Transform::SetAsLastSibling() {
    // An index far beyond any real number of siblings stands for the last place.
    SetSiblingIndex(1 << 30);
}

} // namespace engine
