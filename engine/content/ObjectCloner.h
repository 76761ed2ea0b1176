#pragma once
// Copies a live object tree: names, active and enabled flags, tags, layers, local poses and the
// current value of every registered field. References and bound calls that point inside the copied
// tree are re-pointed at the copies; those pointing outside it are kept. The copy is made within one
// engine build, so its Awake and OnEnable run inside the call, after every copied object exists.
// Components of unregistered types are left out with a warning.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

class ObjectCloner {
public:
    /// A copy of `original` and everything below it, under `parent` (at the top level of the active
    /// scene when null). With `worldPositionStays` the copy keeps the original's world pose, else its
    /// local pose. Null, with the error logged and nothing created, when a component cannot be made.
    static GameObject* Clone(const GameObject& original, Transform* parent = nullptr,
                             bool worldPositionStays = true);
    /// The same, placed at world `position` and `rotation`.
    static GameObject* Clone(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);
};

} // namespace engine
