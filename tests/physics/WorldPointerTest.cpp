// Screen-point rays through a camera, and presses on colliders: the object tapped hears of it unless
// the interface covers the point.

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/physics/WorldPointerHandler.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "tests/physics/PhysicsTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

/// Records the presses on its object's colliders.
class TapRecorder : public Behaviour, public WorldPointerHandler {
public:
    void OnPointerDown(const WorldPointerEventData& d) override { Record("down", d); }
    void OnPointerUp(const WorldPointerEventData& d) override { Record("up", d); }
    std::vector<std::string>* log = nullptr;

private:
    void Record(const char* what, const WorldPointerEventData& d) {
        log->push_back(std::string(what) + " " + gameObject().name() + " " + std::to_string(d.pointerId) +
                       " " + (d.pressHit.gameObject() ? d.pressHit.gameObject()->name() : "none"));
    }
};

class WorldPointerTest : public physics_test::PhysicsTest {
protected:
    WorldPointerTest() {
        RegisterUiTypes(types);
        GameObject* eye = GameObject::Create("Camera");
        camera = eye->AddComponent<Camera>();
        camera->isMainCamera = true;
    }

    /// A creature at `position` that records the presses on it.
    BoxCollider* Creature(const std::string& name, Vector3 position) {
        BoxCollider* box = Box(name, position);
        box->gameObject().AddComponent<TapRecorder>()->log = &taps;
        return box;
    }

    /// An interface image of `size` pixels centred on the screen.
    void CoverCentre(Vector2 size) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* image = GameObject::Create("Panel");
        image->transform().SetParent(&canvas->transform(), false);
        auto* rt = image->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
        image->AddComponent<Image>();
        Frames(1); // laid out
    }

    const Vector2 centre{540, 960};
    Camera* camera = nullptr;
    std::vector<std::string> taps;
};

TEST_F(WorldPointerTest, AScreenPointRayGoesThroughTheCamera) {
    Box("Ahead", {0, 0, 10});
    Box("Right", {4, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::ScreenRaycast(*camera, centre, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Ahead");
    EXPECT_NEAR(hit.distance, 9.5f - camera->nearClipPlane, 1e-3f); // the ray starts on the near plane
    EXPECT_FALSE(Physics::ScreenRaycast(*camera, {5, 5}, hit));

    // The camera's projection of a collider's centre leads back to that collider.
    auto* right = Engine::Find("Right")->GetComponent<BoxCollider>();
    const Vector3 onScreen = camera->WorldToScreenPoint(right->bounds().center);
    ASSERT_TRUE(Physics::ScreenRaycast(*camera, {onScreen.x, onScreen.y}, hit));
    EXPECT_EQ(hit.collider.Get(), right);

    camera->transform().SetEulerAngles({0, 90, 0}); // now it looks along +x
    EXPECT_FALSE(Physics::ScreenRaycast(*camera, centre, hit));
}

TEST_F(WorldPointerTest, APressOnACollidersObjectReachesItsHandlers) {
    Creature("Creature", {0, 0, 10});
    Creature("Elsewhere", {0, 5, 10});
    Input::Feed().TouchDown(1, centre);
    Frames(1);
    EXPECT_EQ(taps, (std::vector<std::string>{"down Creature 1 Creature"}));
    Input::Feed().TouchUp(1, {10, 10}); // the release goes to the object pressed, wherever it is
    Frames(1);
    EXPECT_EQ(taps, (std::vector<std::string>{"down Creature 1 Creature", "up Creature 1 Creature"}));

    taps.clear();
    Input::Feed().MouseDown(0, centre); // the mouse's button 0 as well
    Input::Feed().MouseUp(0, centre);
    Frames(2);
    EXPECT_EQ(taps, (std::vector<std::string>{"down Creature -1 Creature", "up Creature -1 Creature"}));

    taps.clear();
    Input::Feed().TouchDown(2, {5, 5}); // nothing there
    Input::Feed().TouchUp(2, centre);
    Frames(2);
    EXPECT_TRUE(taps.empty());

    Engine::Find("Creature")
        ->GetComponent<TapRecorder>()
        ->SetEnabled(false); // a disabled handler hears nothing
    Input::Feed().TouchDown(1, centre);
    Input::Feed().TouchUp(1, centre);
    Frames(2);
    EXPECT_TRUE(taps.empty());
}

TEST_F(WorldPointerTest, TheInterfaceOnTopTakesThePress) {
    Creature("Creature", {0, 0, 10});
    CoverCentre({100, 100});
    Input::Feed().TouchDown(1, centre);
    Input::Feed().TouchUp(1, centre);
    Frames(2);
    EXPECT_TRUE(taps.empty());

    // Beside the panel the creature is still reached.
    const Vector3 edge = camera->WorldToScreenPoint({0.4f, 0, 9.5f});
    ASSERT_GT(edge.x, centre.x + 50); // outside the panel
    Input::Feed().TouchDown(1, {edge.x, edge.y});
    Input::Feed().TouchUp(1, {edge.x, edge.y});
    Frames(2);
    EXPECT_EQ(taps, (std::vector<std::string>{"down Creature 1 Creature", "up Creature 1 Creature"}));
}

TEST_F(WorldPointerTest, PressesReachTriggersOnlyWhileTheSwitchIsOn) {
    Creature("Door", {0, 0, 5})->isTrigger = true;
    Creature("Creature", {0, 0, 10});
    Box("Veil", {0, 0, 3})->gameObject().SetLayer(Physics::kIgnoreRaycastLayer); // presses pass through it
    Input::Feed().TouchDown(1, centre);
    Input::Feed().TouchUp(1, centre);
    Frames(2);
    EXPECT_EQ(taps, (std::vector<std::string>{"down Creature 1 Creature", "up Creature 1 Creature"}));

    taps.clear();
    Physics::SetQueriesHitTriggers(true);
    Input::Feed().TouchDown(1, centre);
    Input::Feed().TouchUp(1, centre);
    Frames(2);
    EXPECT_EQ(taps, (std::vector<std::string>{"down Door 1 Door", "up Door 1 Door"}));
}

} // namespace
