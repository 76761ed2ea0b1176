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
        RegisterRenderTypes(TypeRegistry::Global());
        backend = &InstallNullRenderer(*engine);
    }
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
    EXPECT_EQ(backend->frameCount(), 3);
    EXPECT_EQ(backend->drawnCount(), 0); // no main camera
}

TEST_F(NullRenderer, DrawsEnabledRenderersOnActiveObjectsInViewOfTheMainCamera) {
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->isMainCamera = true;
    camera->farClipPlane = 100;
    MeshRenderer* ahead = Box("Ahead", {0, 0, 10});
    MeshRenderer* behind = Box("Behind", {0, 0, -10});
    MeshRenderer* tooFar = Box("Too Far", {0, 0, 200});
    MeshRenderer* aside = Box("Aside", {40, 0, 10});
    MeshRenderer* off = Box("Off", {0, 1, 10});
    off->SetEnabled(false);
    MeshRenderer* hidden = Box("Hidden", {0, -1, 10});
    hidden->gameObject().SetActive(false);

    Frames(1);
    EXPECT_EQ(backend->drawnCount(), 1);
    EXPECT_TRUE(backend->WasDrawn(ahead));
    for (MeshRenderer* r : {behind, tooFar, aside, off, hidden})
        EXPECT_FALSE(backend->WasDrawn(r)) << r->gameObject().name();

    camera->transform().SetRotation(Quaternion::Euler(0, 180, 0)); // turn round
    off->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(backend->drawnCount(), 1);
    EXPECT_TRUE(backend->WasDrawn(behind));
    EXPECT_EQ(backend->totalDrawn(), 2);
}

TEST_F(NullRenderer, ParticleCountRisesWhileEmitting) {
    ParticleSystem* p = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    p->rateOverTime = 60;
    EXPECT_TRUE(p->isPlaying());
    Frames(30);
    EXPECT_EQ(p->particleCount(), 30);
    p->SetEmissionEnabled(false);
    Frames(10);
    EXPECT_EQ(p->particleCount(), 30);
    p->SetEmissionEnabled(true);
    p->maxParticles = 35;
    Frames(10);
    EXPECT_EQ(p->particleCount(), 35);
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
    Frames(60);
    EXPECT_EQ(p->particleCount(), 30);
}

TEST_F(NullRenderer, ReplacingTheBackendStopsTheOldOne) {
    Frames(2);
    NullRenderBackend& second = InstallNullRenderer(*engine);
    Frames(3);
    EXPECT_EQ(second.frameCount(), 3);
    EXPECT_EQ(RenderBackend::Current(), &second);
}

class SceneSettings : public testing_support::EngineTest {};

TEST_F(SceneSettings, SkyBoxAndAmbientColourBelongToTheEngine) {
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.2f, 0.2f, 0.2f, 1));
    Material sky;
    RenderSettings::SetSkybox(&sky);
    RenderSettings::SetAmbientLight(Color(1.5f, 1, 1, 1));
    EXPECT_EQ(RenderSettings::skybox(), &sky);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(1.5f, 1, 1, 1));
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

} // namespace
