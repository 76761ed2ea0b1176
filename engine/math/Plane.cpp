/*
 * Builds planes around a normalised normal and intersects rays with them.
 */
#include "engine/math/Plane.h"

#include "engine/math/FloatText.h"
#include "engine/math/Mathf.h"

namespace engine {

Plane::Plane(Vector3 normal, Vector3 point) : normal(normal.Normalized()) {
    // Reads the member, not the parameter that shadows it: the unnormalised one would scale the
    // distance by its length.
    distance = -Vector3::Dot(this->normal, point);
}

Plane::Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : normal(Vector3::Cross(b - a, c - a).Normalized()) {
    distance = -Vector3::Dot(normal, a);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction, normal);
    float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // Solves Dot(normal, origin + direction * enter) + distance = 0: from y = 5 straight down to
    // the ground plane, -5 / -1 = 5.
    enter = toPlane / along;
    return enter > 0.0f;
}

std::string Plane::ToString() const {
    return "(normal: " + normal.ToString() + ", distance: " + FloatText::Format(distance) + ")";
}

} // namespace engine
