#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class MainCamera : public testing_support::EngineTest {};

TEST_F(MainCamera, IsTheFirstEnabledFlaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* ui = GameObject::Create("UI Camera");
    ui->AddComponent<Camera>(); // not flagged
    GameObject* hidden = GameObject::Create("Avatar Camera");
    hidden->AddComponent<Camera>()->isMainCamera = true;
    hidden->SetActive(false);
    GameObject* disabled = GameObject::Create("Old Camera");
    Camera* off = disabled->AddComponent<Camera>();
    off->isMainCamera = true;
    off->SetEnabled(false);
    GameObject* orbit = GameObject::Create("Orbit Camera");
    Camera* main = orbit->AddComponent<Camera>();
    main->isMainCamera = true;
    EXPECT_EQ(Camera::main(), main);
    hidden->SetActive(true);
    EXPECT_EQ(&Camera::main()->gameObject(), hidden);
}

} // namespace
