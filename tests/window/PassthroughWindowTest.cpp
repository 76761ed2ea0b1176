// The AR camera's image in the window, under a virtual display: an AR scene of the shipped world (a
// session, a plane manager, an AR camera with its background) shows the floor below the horizon and the
// sky above it, then a detected plane over the floor; with the camera's background off, or no session
// running, the camera clears to the sky colour. The image makes nothing a physics ray can hit. The
// person holding the device turns it with a right drag and walks it with W.

#include "engine/ar/ARCameraBackground.h"
#include "engine/ar/ARCameraManager.h"
#include "engine/ar/ARDevice.h"
#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARSession.h"
#include "engine/ar/ARTrackedPoseDriver.h"
#include "engine/ar/ARWorld.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "tests/window/InWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace engine;
using testing_support::Frame;

/// Whether the pixel is `c` within `tolerance` in each channel.
bool Near(const uint8_t* p, Color c, int tolerance) {
    const float want[3] = {c.r * 255, c.g * 255, c.b * 255};
    for (int i = 0; i < 3; ++i)
        if (std::abs(p[i] - want[i]) > tolerance)
            return false;
    return true;
}

class PassthroughWindowTest : public testing_support::InWindowTest {
protected:
    ~PassthroughWindowTest() override { engine.reset(); }

    /// The AR scene's objects over the shipped world: "AR Session", "XR Origin" (plane manager, off
    /// until asked), "XR Origin/Camera Offset/AR Camera".
    void BuildScene() {
        const char* source = std::getenv("GRIMSHOLT_SOURCE_DIR");
        library = std::make_unique<ContentLibrary>(engine->Types());
        ASSERT_TRUE(library->Open(std::string(source ? source : ".") + "/content"));
        world = library->LoadAsset<ARWorld>("ar/ar_world");
        ASSERT_TRUE(world);
        GameObject* holder = GameObject::Create("AR Session");
        holder->SetActive(false);
        session = holder->AddComponent<ARSession>();
        session->world = world;
        holder->SetActive(true);
        GameObject* origin = GameObject::Create("XR Origin");
        planes = origin->AddComponent<ARPlaneManager>();
        GameObject* offset = GameObject::Create("Camera Offset");
        offset->transform().SetParent(&origin->transform(), false);
        GameObject* go = GameObject::Create("AR Camera");
        go->transform().SetParent(&offset->transform(), false);
        Camera* camera = go->AddComponent<Camera>();
        camera->isMainCamera = true;
        camera->nearClipPlane = 0.05f;
        camera->farClipPlane = 100;
        go->AddComponent<ARCameraManager>();
        background = go->AddComponent<ARCameraBackground>();
        go->AddComponent<ARTrackedPoseDriver>();
    }
    ARDevice& Device() { return engine->Service<ARDevice>(); }
    /// Puts a right-button press or release, or a move of the mouse, at game pixels (x, y) into the
    /// system's event queue.
    void QueueMouse(Uint32 type, float x, float y) {
        float wx = 0, wy = 0;
        window->ToWindow(x, y, wx, wy);
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(window->SdlWindow());
            event.motion.x = static_cast<int>(wx);
            event.motion.y = static_cast<int>(wy);
            event.motion.state = SDL_BUTTON_RMASK;
        } else {
            event.button.windowID = SDL_GetWindowID(window->SdlWindow());
            event.button.button = SDL_BUTTON_RIGHT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<int>(wx);
            event.button.y = static_cast<int>(wy);
        }
        SDL_PushEvent(&event);
    }
    void QueueKey(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = SDL_GetWindowID(window->SdlWindow());
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<ContentLibrary> library;
    ARWorld* world = nullptr;
    ARSession* session = nullptr;
    ARPlaneManager* planes = nullptr;
    ARCameraBackground* background = nullptr;
};

TEST_F(PassthroughWindowTest, TheCameraImageShowsTheFloorUnderTheSkyAndADetectedPlaneOnIt) {
    if (!OpenWindow())
        return;
    BuildScene();
    const Color sky = world->passthrough.sky, floor = world->passthrough.floor;
    Device().SetPose({0, 1.5f, 0}, 0, -5); // the horizon a little above the middle
    Frames(2);
    const Frame level = Read();
    ASSERT_EQ(level.width, 540);
    EXPECT_TRUE(Near(level.At(100, 940), sky, 3)) << "no sky above the horizon";
    EXPECT_TRUE(Near(level.At(100, 15), floor, 8)) << "no floor at the bottom";
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({{-3, 5, 4}, {0, -1, 0}}, hit, 10)) << "the image is in the physics world";

    // The plane found where the camera looks down, 2.6 m ahead: lighter than the floor beside it.
    planes->requestedDetectionMode = ARPlaneManager::DetectionMode::Horizontal;
    Device().SetPose({0, 1.5f, 0}, 0, -30);
    Frames(2);
    ASSERT_EQ(planes->trackables().size(), 1u);
    const Frame scanned = Read();
    const uint8_t* plane = scanned.At(270, 480);
    const uint8_t* beside = scanned.At(100, 480);
    EXPECT_TRUE(Near(beside, floor, 8));
    EXPECT_GT(plane[0], beside[0] + 20);
    EXPECT_GT(plane[2], beside[2] + 20);
}

TEST_F(PassthroughWindowTest, WithoutTheBackgroundOrARunningSessionTheCameraClearsToTheSky) {
    if (!OpenWindow())
        return;
    BuildScene();
    const Color sky = world->passthrough.sky;
    for (const bool backgroundOff : {true, false}) {
        background->SetEnabled(!backgroundOff);
        session->SetEnabled(backgroundOff);
        Frames(1);
        const Frame frame = Read();
        for (int y : {15, 480, 940})
            EXPECT_TRUE(Near(frame.At(270, y), sky, 3))
                << "at " << y << (backgroundOff ? ", background off" : "");
    }
}

TEST_F(PassthroughWindowTest, ARightDragTurnsTheDeviceAndWWalksIt) {
    if (!OpenWindow())
        return;
    BuildScene();
    Frames(1);
    QueueMouse(SDL_MOUSEMOTION, 270, 480);
    QueueMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    Frames(2);
    // 96 pixels right and up: 9 degrees on a screen 960 pixels high.
    QueueMouse(SDL_MOUSEMOTION, 366, 576);
    Frames(2);
    QueueMouse(SDL_MOUSEBUTTONUP, 366, 576);
    Frames(1);
    EXPECT_NEAR(Device().yaw(), 9, 0.5f);
    EXPECT_NEAR(Device().pitch(), -30 + 9, 0.5f);
    EXPECT_EQ(Device().position(), Vector3(0, 1.5f, 0));

    QueueKey(SDLK_w, true);
    Frames(61);
    QueueKey(SDLK_w, false);
    Frames(1);
    const Vector3 walked = Device().position() - Vector3(0, 1.5f, 0);
    EXPECT_NEAR(walked.Magnitude(), ARDevice::kWalkingSpeed, 0.1f);
    EXPECT_NEAR(std::atan2(walked.x, walked.z) * Mathf::Rad2Deg, 9, 0.5f);
    EXPECT_EQ(walked.y, 0);
}

} // namespace
