/*
 * Builds the camera's matrices from its fields, its transform and the screen size, and derives
 * point conversions, rays and view tests from them. No result is cached, so a changed field or
 * transform shows in the next call. The screen functions only scale between pixels and 0..1 around
 * the viewport ones. World to viewport goes through the projection matrix, while the way back
 * computes the view's extent directly, so a change to one must be matched in the other.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

#include <cmath>

namespace engine {

void Camera::Register(TypeRegistry& r) {
    r.Component<Camera>("Camera")
        .Field("isMainCamera", &Camera::isMainCamera)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth);
}

Camera* Camera::main() {
    Camera* found = nullptr;
    Engine::ForEachGameObject(false, [&](GameObject& go) {
        for (Camera* c : go.GetComponents<Camera>())
            if (c->isMainCamera && c->enabled()) {
                found = c;
                // False ends the walk, so the first match in look-up order wins.
                return false;
            }
        return true;
    });
    return found;
}

float Camera::PixelWidth() {
    // The default size lets the matrices be computed with no current engine.
    return static_cast<float>(Engine::TryCurrent() ? Screen::width() : Screen::kDefaultWidth);
}

float Camera::PixelHeight() {
    return static_cast<float>(Engine::TryCurrent() ? Screen::height() : Screen::kDefaultHeight);
}

float Camera::aspect() const {
    return PixelWidth() / PixelHeight();
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::One());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().Inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    float w = orthographic ? 1.0f : clip.w;
    // The z returned is the camera-space depth, not clip z, so ViewportToWorldPoint can take the
    // result back.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * PixelWidth(), v.y * PixelHeight(), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float ndcX = viewport.x * 2.0f - 1.0f;
    float ndcY = viewport.y * 2.0f - 1.0f;
    // Half the view's height at that depth. With a field of view of 60 and z 10 it is 10 × tan
    // 30°, about 5.77; at aspect 2 the half width is 11.55, so viewport x 1 lies 11.55 m right of
    // the axis. An orthographic view has the same height at every depth.
    float halfHeight =
        orthographic ? orthographicSize : viewport.z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float halfWidth = halfHeight * aspect();
    Vector3 view(ndcX * halfWidth, ndcY * halfHeight, viewport.z);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 pixel) const {
    return ViewportToWorldPoint({pixel.x / PixelWidth(), pixel.y / PixelHeight(), pixel.z});
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic)
        return Ray(origin, transform().forward());
    // Needs a near plane above 0: at 0 the origin would be the camera position and the direction
    // zero.
    return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 pixel) const {
    return ViewportPointToRay({pixel.x / PixelWidth(), pixel.y / PixelHeight(), 0.0f});
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    // A point is in view when -w <= x <= w in clip space, and likewise for y and z. x + w >= 0 is
    // row 3 plus row 0 applied to the world point, so each sum or difference of rows is a
    // world-space plane facing inwards.
    Matrix4x4 m = projectionMatrix() * worldToCameraMatrix();
    Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    auto plane = [](Vector4 p) {
        Vector3 n(p.x, p.y, p.z);
        float length = n.Magnitude();
        // p.w goes with the unscaled normal, so it is divided by that length: (0, 0, 2) with w 6
        // gives distance 3.
        return Plane(n, p.w / length);
    };
    return {plane(r3 + r0), plane(r3 - r0), plane(r3 + r1), plane(r3 - r1), plane(r3 + r2), plane(r3 - r2)};
}

bool Camera::IsInView(const Bounds& b) const {
    for (const Plane& p : FrustumPlanes()) {
        // The corner of the box furthest along the plane's normal.
        Vector3 corner(b.center.x + (p.normal.x >= 0 ? b.extents.x : -b.extents.x),
                       b.center.y + (p.normal.y >= 0 ? b.extents.y : -b.extents.y),
                       b.center.z + (p.normal.z >= 0 ? b.extents.z : -b.extents.z));
        // When even this corner is behind one plane, the whole box is. For the plane x = 0 facing
        // +x and a centre at x -2, extent 1 puts the corner at -1 (out), extent 3 at +1 (kept).
        if (p.GetDistanceToPoint(corner) < 0.0f)
            return false;
    }
    return true;
}

} // namespace engine
