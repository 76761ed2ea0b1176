// How the engine is used: make objects, add behaviours, run frames.

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Spinner : public Behaviour {
public:
    float degreesPerSecond = 90;
    void Update() override { transform().Rotate(Vector3(0, degreesPerSecond * Time::DeltaTime(), 0)); }
};

class HelloScene : public testing_support::EngineTest {};

TEST_F(HelloScene, ABehaviourTurnsItsObjectFrameByFrame) {
    GameObject* cube = GameObject::Create("Cube");
    Spinner* spinner = cube->AddComponent<Spinner>();

    Frames(60); // one second at 60 frames per second

    EXPECT_NEAR(cube->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(Time::FrameCount(), 60);

    Engine::Destroy(cube);
    Ref<Spinner> handle = spinner;
    EXPECT_TRUE(handle); // destruction is carried out at the end of the frame
    Frames(1);
    EXPECT_FALSE(handle);
}

} // namespace
