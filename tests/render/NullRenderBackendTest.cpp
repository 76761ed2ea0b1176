/*
 * Runs the engine with a backend that counts instead of drawing, so that culling, particles and
 * scene settings can be checked without a window. The fixture registers the render types and
 * installs the backend; tests then build objects, step whole frames with Frames and read the
 * counts. The particle sums rest on a frame of 1/60 second, so a rate of 60 emits one particle a
 * frame.
 */
#include "engine/render/NullRenderBackend.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class NullRenderer : public testing_support::EngineTest {
protected:
    NullRenderer() {
        RegisterRenderTypes(types);
        // The fixture only borrows the backend: it keeps the address of the reference returned and
        // never deletes it.
        backend = &InstallNullRenderer(*engine);
    }
    // No mesh asset is set, so visibility here is decided without any geometry loaded.
    MeshRenderer* Box(const char* name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        return go->AddComponent<MeshRenderer>();
    }
    NullRenderBackend* backend = nullptr;
};

TEST_F(NullRenderer, CountsFramesFromTheRenderHook) {
    EXPECT_EQ(RenderBackend::Current(), backend);
    Frames(3);
    EXPECT_EQ(backend->FrameCount(), 3);
    EXPECT_EQ(backend->DrawnCount(), 0); // no main camera
}

TEST_F(NullRenderer, DrawsEnabledRenderersOnActiveObjectsInViewOfTheMainCamera) {
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->isMainCamera = true;
    camera->farClipPlane = 100;
    // The camera stays at the origin looking along +z. Too Far is past the far plane at 100, and
    // Aside is 40 to the side at a depth of 10, about 76 degrees off the axis. Off and Hidden are
    // only 1 above and below Ahead, so their state alone keeps them out.
    MeshRenderer* ahead = Box("Ahead", {0, 0, 10});
    MeshRenderer* behind = Box("Behind", {0, 0, -10});
    MeshRenderer* tooFar = Box("Too Far", {0, 0, 200});
    MeshRenderer* aside = Box("Aside", {40, 0, 10});
    MeshRenderer* off = Box("Off", {0, 1, 10});
    off->SetEnabled(false);
    MeshRenderer* hidden = Box("Hidden", {0, -1, 10});
    hidden->gameObject().SetActive(false);

    Frames(1);
    EXPECT_EQ(backend->DrawnCount(), 1);
    EXPECT_TRUE(backend->WasDrawn(ahead));
    for (MeshRenderer* r : {behind, tooFar, aside, off, hidden})
        EXPECT_FALSE(backend->WasDrawn(r)) << r->gameObject().name();

    // Facing -z, the camera sees only Behind. Off is enabled again but is now at its back, so the
    // count stays 1, and the total over both frames is 2.
    camera->transform().SetRotation(Quaternion::Euler(0, 180, 0)); // turn round
    off->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(backend->DrawnCount(), 1);
    EXPECT_TRUE(backend->WasDrawn(behind));
    EXPECT_EQ(backend->TotalDrawn(), 2);
}

TEST_F(NullRenderer, ParticleCountRisesWhileEmitting) {
    ParticleSystem* p = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    p->rateOverTime = 60;
    EXPECT_TRUE(p->isPlaying());
    // Thirty frames at one particle each give 30, and switching emission off must stop new ones
    // without removing those alive.
    Frames(30);
    EXPECT_EQ(p->particleCount(), 30);
    p->SetEmissionEnabled(false);
    Frames(10);
    EXPECT_EQ(p->particleCount(), 30);
    p->SetEmissionEnabled(true);
    // Ten more frames would bring the count to 40, so 35 shows that the cap holds.
    p->maxParticles = 35;
    Frames(10);
    EXPECT_EQ(p->particleCount(), 35);
    // Stop, unlike switching emission off, removes the live particles at once.
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 0);
    Frames(5);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(NullRenderer, ParticlesExpireAfterTheirLifetime) {
    ParticleSystem* p = GameObject::Create("Puff")->AddComponent<ParticleSystem>();
    p->rateOverTime = 60;
    p->startLifetime = 0.5f;
    // A lifetime of 0.5 seconds is 30 frames, so after 60 frames the first half has expired and 30
    // remain.
    Frames(60);
    EXPECT_EQ(p->particleCount(), 30);
}

TEST_F(NullRenderer, ParticlesStartInTheBoxAndMoveAlongTheEmittersForwardAxis) {
    GameObject* go = GameObject::Create("Mist");
    go->transform().SetPosition(Vector3(10, 0, 0));
    go->transform().SetEulerAngles(Vector3(0, 90, 0)); // forward is +x
    ParticleSystem* p = go->AddComponent<ParticleSystem>();
    p->rateOverTime = 60;
    // With no depth along the forward axis, every particle starts at the emitter's x, which makes
    // the distance travelled exact: 10 + 1.45 for the oldest. The 2 by 4 face gives the limits of
    // 1 in z and 2 in y.
    p->shapeSize = Vector3(2, 4, 0);
    p->startSpeed = 3;
    p->startSize = 0.25f;
    p->startColor = Color(0.5f, 0.2f, 1, 1);
    Frames(30);
    ASSERT_EQ(p->particleCount(), 30);
    // The oldest has moved 29 frames at 3 m/s along +x; the box (2 wide along the object's x, now the
    // world's -z) was where it started.
    const ParticleSystem::Particle& oldest = p->particles().front();
    EXPECT_NEAR(oldest.position.x, 10 + 3 * 29.0f / 60, 1e-3f);
    for (const ParticleSystem::Particle& q : p->particles()) {
        EXPECT_LE(std::abs(q.position.z), 1.0f + 1e-4f);
        EXPECT_LE(std::abs(q.position.y), 2.0f + 1e-4f);
        EXPECT_EQ(q.size, 0.25f);
        EXPECT_EQ(q.color, Color(0.5f, 0.2f, 1, 1));
    }
    // Moving the emitter leaves the particles where they are.
    const Vector3 before = p->particles().back().position;
    go->transform().SetPosition(Vector3(-50, 0, 0));
    Frames(1);
    // The extra frame added one particle at the back, so the one remembered is now second from
    // last. It may have moved only 3/60 = 0.05, though the emitter jumped by 60.
    EXPECT_NEAR((p->particles()[p->particleCount() - 2].position - before).Magnitude(), 3.0f / 60, 1e-4f);

    // The same seed gives the same points after a restart.
    std::vector<Vector3> first;
    for (const ParticleSystem::Particle& q : p->particles())
        first.push_back(q.position);
    p->Stop();
    go->transform().SetPosition(Vector3(10, 0, 0));
    p->Play();
    // The positions in `first` were taken after 31 frames, so the restart must run 31 as well.
    // Only y and z are compared, the axes along which the box scatters the starting points.
    Frames(31);
    ASSERT_EQ(p->particleCount(), 31);
    EXPECT_NEAR(p->particles()[0].position.y, first[0].y, 1e-4f);
    EXPECT_NEAR(p->particles()[5].position.z, first[5].z, 1e-4f);
}

TEST_F(NullRenderer, ReplacingTheBackendStopsTheOldOne) {
    Frames(2);
    NullRenderBackend& second = InstallNullRenderer(*engine);
    Frames(3);
    // The new backend counts from zero: 3, not 5, as the first two frames went to the old one.
    EXPECT_EQ(second.FrameCount(), 3);
    EXPECT_EQ(RenderBackend::Current(), &second);
}

// Needs no backend, as these settings are read and written without one.
class SceneSettings : public testing_support::EngineTest {};

TEST_F(SceneSettings, SkyBoxAndAmbientColourBelongToTheEngine) {
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.2f, 0.2f, 0.2f, 1));
    Material sky;
    RenderSettings::SetSkybox(&sky);
    RenderSettings::SetAmbientLight(Color(1.5f, 1, 1, 1));
    EXPECT_EQ(RenderSettings::skybox(), &sky);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(1.5f, 1, 1, 1));
    // The old engine must go before the new one is made; assigning directly would build the second
    // while the first was still alive.
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

} // namespace
