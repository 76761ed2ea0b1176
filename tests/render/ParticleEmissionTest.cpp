// Where a particle system's particles start and which way they go: the burst when it starts playing
// and the cone shape.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "tests/support/EngineTest.h"

#include <functional>

using namespace engine;

namespace {

// The fixture holds one cone system whose emission over time is zero, so the burst of 50 is the
// sole source of particles and a test can expect exact counts.
class ParticleEmission : public testing_support::EngineTest {
protected:
    ParticleEmission() {
        RegisterRenderTypes(types);
        InstallNullRenderer(*engine);
        GameObject* go = GameObject::Create("Pulse");
        go->transform().SetPosition({1, 2, 3});
        // The offset and the quarter turn take the system's axes away from the world's, so
        // emission that ignored the transform would fail the cone checks.
        go->transform().SetEulerAngles({0, 90, 0});
        system = go->AddComponent<ParticleSystem>();
        system->rateOverTime = 0;
        system->burstCount = 50;
        system->shape = ParticleSystem::Shape::Cone;
        system->shapeAngle = 10;
        system->startSpeed = 8;
    }
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleEmission, ABurstComesOnceEachTimePlayingStarts) {
    struct Step {
        const char* what;
        std::function<void()> act;
        int count;
    } const steps[] = {
        {"the first frame", [] {}, 50},
        {"later frames", [] {}, 50},
        {"played again while playing", [this] { system->Play(); }, 50},
        {"stopped and played", [this] { system->Stop(), system->Play(); }, 50},
        {"emission off as it starts",
         [this] { system->Stop(), system->emissionEnabled = false, system->Play(); }, 0},
        {"emission on again", [this] { system->emissionEnabled = true; }, 0},
    };
    // The steps share one system, so their order matters: the last one finds the system already
    // playing, and turning emission on then does not bring back the burst that was skipped. A
    // restart gives 50, not 100, because the earlier particles are gone.
    for (const Step& s : steps) {
        s.act();
        Frames(1);
        EXPECT_EQ(system->particleCount(), s.count) << s.what;
    }
}

TEST_F(ParticleEmission, AConeSendsParticlesWithinItsAngleOfTheForwardAxis) {
    system->shapeRadius = 0.5f;
    Frames(1);
    const Transform& t = system->transform();
    int wide = 0;
    for (const ParticleSystem::Particle& p : system->particles()) {
        EXPECT_NEAR(p.velocity.Magnitude(), 8, 1e-3f);
        const float angle = Vector3::Angle(p.velocity, t.forward());
        EXPECT_LE(angle, 10.01f);
        // Being under the limit is not enough, since particles all going straight ahead would pass
        // too. More than 10 of the 50 must therefore lean over 5 degrees.
        wide += angle > 5 ? 1 : 0;
        // Started on the base disc, across the forward axis.
        const Vector3 local = t.InverseTransformPoint(p.previousPosition);
        // After a single frame the previous position is still the starting point.
        EXPECT_NEAR(local.z, 0, 1e-4f);
        EXPECT_LE(Vector3(local.x, local.y, 0).Magnitude(), 0.5f + 1e-4f);
    }
    EXPECT_GT(wide, 10); // spread over the cone, not all along the axis
}

} // namespace
