#pragma once
// Conversions between the engine's maths types and Bullet's (inside the physics module only).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace engine {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
/// Both rotate vectors the same way (v' = q v q*), whatever the handedness the numbers are read in.
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBullet(Quaternion rotation, Vector3 position) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

} // namespace engine
