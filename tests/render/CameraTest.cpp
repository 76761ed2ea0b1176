/*
 * Checks which camera counts as the main one, and how a camera turns world points into pixels,
 * viewport fractions and rays and back again. The projection tests share a fixture whose camera
 * starts at the origin looking along +z; each test then moves it or changes its settings and reads
 * the results straight away. Expected values are worked out from the field of view and the screen
 * size, not taken from the camera. Most conversions are also run backwards, so an error in one
 * direction cannot hide.
 */
#include "engine/render/Camera.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderModule.h"
#include "tests/support/EngineTest.h"

#include <cmath>

using namespace engine;

namespace {

// Meant for world units. Pixel comparisons pass 1e-2 instead, since near 1920 neighbouring floats
// are already about 1.2e-4 apart.
constexpr float kTolerance = 1e-4f;
// tan(30 degrees): half the view height at 1 metre for a 60-degree field of view.
const float kTan30 = std::tan(30.0f * 3.14159265358979f / 180.0f);

// Prints both whole vectors for any component that is off, as one wrong axis is easier to
// understand beside the others.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

// Adds no camera of its own, which the first check below, that there is no main camera, relies on.
class MainCamera : public testing_support::EngineTest {};

TEST_F(MainCamera, IsTheFirstEnabledFlaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* ui = GameObject::Create("UI Camera");
    ui->AddComponent<Camera>(); // not flagged
    GameObject* hidden = GameObject::Create("Avatar Camera");
    hidden->AddComponent<Camera>()->isMainCamera = true;
    // Flagged, but left out while its object is inactive. It is created before the orbit camera,
    // which matters at the end of the test.
    hidden->SetActive(false);
    GameObject* disabled = GameObject::Create("Old Camera");
    Camera* off = disabled->AddComponent<Camera>();
    off->isMainCamera = true;
    off->SetEnabled(false);
    GameObject* orbit = GameObject::Create("Orbit Camera");
    Camera* main = orbit->AddComponent<Camera>();
    main->isMainCamera = true;
    // Each of the three earlier cameras fails one condition: the flag, an active object, or being
    // enabled.
    EXPECT_EQ(Camera::main(), main);
    // Now two cameras qualify and the earlier one wins, so the answer is worked out afresh and not
    // kept from the last call.
    hidden->SetActive(true);
    EXPECT_EQ(&Camera::main()->gameObject(), hidden);
}

class CameraProjection : public testing_support::EngineTest {
protected:
    CameraProjection() {
        RegisterRenderTypes(types);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
    }
    // The camera belongs to its game object; the tests only borrow the pointer.
    Camera* camera = nullptr;
};

TEST_F(CameraProjection, AspectFollowsTheScreenSize) {
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    // The camera is not told of the change: aspect has to go from 0.5625 to 1.778 by itself.
    Screen::SetSize(1920, 1080);
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
}

TEST_F(CameraProjection, PerspectiveWorldPointsLandOnTheExpectedPixels) {
    // Default phone screen 1080 x 1920, camera at the origin looking along +z, 60 degrees vertically.
    float halfH = 10 * kTan30;
    // At 10 m the half height is 5.774, and the portrait screen narrows the half width to 3.248.
    float halfW = halfH * 1080.0f / 1920.0f;
    struct Case {
        Vector3 world;
        // x and y are pixels from the bottom left corner; z is the depth in metres. A quarter of
        // the view right of and above the centre is 540 + 270 = 810 and 960 + 480 = 1440.
        Vector3 screen;
    } cases[] = {
        {{0, 0, 10}, {540, 960, 10}},        {{0, halfH, 10}, {540, 1920, 10}},
        {{0, -halfH, 10}, {540, 0, 10}},     {{halfW, 0, 10}, {1080, 960, 10}},
        {{-halfW, -halfH, 10}, {0, 0, 10}},  {{halfW / 2, halfH / 2, 10}, {810, 1440, 10}},
        {{0, halfH / 5, 2}, {540, 1920, 2}}, // a fifth of the height at a fifth of the distance: the top edge
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f);
        // The way back needs the depth in z, as a pixel alone stands for a whole line of points.
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
    ExpectNear(camera->WorldToViewportPoint({0, halfH, 10}), {0.5f, 1, 10});
}

TEST_F(CameraProjection, DepthIsNegativeBehindTheCamera) {
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, -4}).z, -4, kTolerance);
    // Depth is measured along the view axis: this point is 7.35 m away, but 7 deep.
    EXPECT_NEAR(camera->WorldToScreenPoint({1, 2, 7}).z, 7, kTolerance);
}

TEST_F(CameraProjection, MovedAndTurnedCameraSeesAlongItsForwardAxis) {
    camera->transform().SetPosition({0, 2, -10});
    camera->transform().SetRotation(Quaternion::Euler(0, 90, 0)); // looking along +x
    ExpectNear(camera->WorldToScreenPoint({5, 2, -10}), {540, 960, 5}, 1e-2f);
    EXPECT_NEAR(camera->WorldToScreenPoint({-5, 2, -10}).z, -5, kTolerance);
    // Right of the view is -z in the world when facing +x.
    float halfW = 5 * kTan30 * 1080.0f / 1920.0f;
    // The half width at 5 m is 1.624, so z -11.624 lands on the right edge. A turn in the wrong
    // direction would put it on the left.
    ExpectNear(camera->WorldToScreenPoint({5, 2, -10 - halfW}), {1080, 960, 5}, 1e-2f);
    ExpectNear(camera->ViewportToWorldPoint({1, 0.5f, 5}), {5, 2, -10 - halfW});
}

TEST_F(CameraProjection, ScreenPointsRoundTripInBothModes) {
    camera->transform().SetPosition({1.5f, 1.2f, -3});
    // Turns about all three axes, so a wrong order of rotations or a swapped axis in one direction
    // shows up.
    camera->transform().SetRotation(Quaternion::Euler(20, -35, 5));
    Vector3 points[] = {{0, 0, 0}, {2, 1, 4}, {-3, 0.5f, 10}, {1, 5, 2}, {0.2f, -1, 30}};
    for (bool ortho : {false, true}) {
        camera->orthographic = ortho;
        for (Vector3 p : points) {
            Vector3 screen = camera->WorldToScreenPoint(p);
            ExpectNear(camera->ScreenToWorldPoint(screen), p);
            Vector3 viewport = camera->WorldToViewportPoint(p);
            ExpectNear(camera->ViewportToWorldPoint(viewport), p);
            // Viewport x and y are the pixels divided by the screen size; the depth passes through
            // unchanged.
            ExpectNear(viewport, {screen.x / 1080, screen.y / 1920, screen.z}, 1e-5f);
        }
    }
}

TEST_F(CameraProjection, RaysStartOnTheNearPlaneThroughThePixel) {
    struct Case {
        Vector3 pixel;
        Vector3 direction;
    } cases[] = {
        {{540, 960, 0}, Vector3(0, 0, 1)},
        {{540, 1920, 0}, Vector3(0, kTan30, 1).Normalized()},
        {{0, 960, 0}, Vector3(-kTan30 * 1080 / 1920, 0, 1).Normalized()},
        {{1080, 0, 0}, Vector3(kTan30 * 1080 / 1920, -kTan30, 1).Normalized()},
    };
    for (const Case& c : cases) {
        Ray ray = camera->ScreenPointToRay(c.pixel);
        ExpectNear(ray.direction, c.direction);
        EXPECT_NEAR(ray.origin.z, 0.3f, kTolerance);
        // The origin is where the line from the camera through the pixel crosses z 0.3, so it
        // moves off the axis: for the top edge, y is 0.3 * 0.577 = 0.173.
        ExpectNear(ray.origin, c.direction * (0.3f / c.direction.z));
        // The ray passes through the world point under that pixel at any depth.
        Vector3 far = camera->ScreenToWorldPoint({c.pixel.x, c.pixel.y, 25});
        // Depth 25 is not the distance along a slanted ray, so the distance is measured from the
        // ray's origin to the point.
        ExpectNear(ray.GetPoint((far - ray.origin).Magnitude()), far, 1e-3f);
    }
    ExpectNear(camera->ViewportPointToRay({0.5f, 1, 0}).direction, Vector3(0, kTan30, 1).Normalized());
}

TEST_F(CameraProjection, OrthographicViewIsTwiceTheSizeHighAndParallel) {
    camera->orthographic = true;
    // This is half the view's height, so the view covers 10 m from bottom to top.
    camera->orthographicSize = 5;
    float halfW = 5 * 1080.0f / 1920.0f; // 2.8125
    ExpectNear(camera->WorldToScreenPoint({0, 5, 7}), {540, 1920, 7}, 1e-2f);
    ExpectNear(camera->WorldToScreenPoint({halfW, -5, 3}), {1080, 0, 3}, 1e-2f);
    // At depth 100 the point still lands halfway to the corner: distance does not shrink anything
    // here.
    ExpectNear(camera->WorldToScreenPoint({halfW / 2, 2.5f, 100}), {810, 1440, 100}, 1e-2f);
    Ray ray = camera->ScreenPointToRay({0, 0, 0});
    // Parallel rays differ in origin, not in direction: the corner pixel's ray starts at the
    // corner of the near plane.
    ExpectNear(ray.origin, {-halfW, -5, 0.3f});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraProjection, MatricesMapTheNearAndFarPlanesToMinusOneAndOne) {
    camera->transform().SetPosition({0, 0, -2});
    // The right-hand matrix acts first: world to camera, then projection. The camera stands at z
    // -2, so that offset is added to the plane distances below.
    Matrix4x4 m = camera->projectionMatrix() * camera->worldToCameraMatrix();
    EXPECT_NEAR(m.MultiplyPoint({0, 0, -2 + 0.3f}).z, -1, kTolerance);
    EXPECT_NEAR(m.MultiplyPoint({0, 0, -2 + 1000}).z, 1, 1e-3f);
    // World z 3 is 5 in front of the camera and stays positive: camera space keeps +z as forward.
    ExpectNear(camera->worldToCameraMatrix().MultiplyPoint3x4({1, 2, 3}), {1, 2, 5});
    ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint3x4({1, 2, 5}), {1, 2, 3});
}

TEST_F(CameraProjection, ViewVolumeHoldsOnlyBoxesBetweenTheClipPlanes) {
    // Brings the far plane close enough for the boxes at 100 and 150 to fall on it and behind it.
    camera->farClipPlane = 100;
    struct Case {
        Bounds box;
        bool inView;
    } cases[] = {
        {Bounds({0, 0, 10}, {1, 1, 1}), true},          {Bounds({0, 0, -10}, {1, 1, 1}), false}, // behind
        {Bounds({0, 0, 150}, {1, 1, 1}), false},        // beyond the far plane
        {Bounds({0, 0, 100}, {1, 1, 4}), true},         // straddles the far plane
        {Bounds({50, 0, 10}, {1, 1, 1}), false},        // far to the right
        {Bounds({3.5f, 0, 10}, {1, 1, 1}), true},       // overlaps the right edge (half width 3.25)
        {Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f}), false}, // inside the near plane
    };
    // A box that is only partly inside counts as in view, as the rows at the far plane and at the
    // right edge show.
    for (const Case& c : cases)
        EXPECT_EQ(camera->IsInView(c.box), c.inView) << c.box.ToString();
}

} // namespace
