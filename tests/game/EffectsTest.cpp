// The content's effect components: wave parameters and a rocking ship, the camera's spotlight and its
// full reveal, a thrown rigid body, and a particle box kept around a line.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/PerlinNoise.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Scripts/Effects/LineRendererParticles.h"
#include "game/Scripts/Effects/RigidbodyEffect.h"
#include "game/Scripts/Effects/SpotlightReveal.h"
#include "game/Scripts/Games/GhostShip/SetWavePosition.h"
#include "tests/game/GameTest.h"

using namespace engine;
using Tovik::Effects::LineRendererParticles;
using Tovik::Effects::RigidbodyEffect;
using Tovik::Effects::SpotlightReveal;
using Tovik::Games::SetWavePosition;

namespace {

// Shared fixture for the component tests here. Its helpers build materials and rendered objects,
// while the frame stepping, the log and the assets list that keeps materials alive are inherited.
class Effects : public testing_support::GameTest {
protected:
    /// A material owned by the test.
    Material* NewMaterial(const std::string& name) {
        // The name is set before the move because m is empty afterwards, so the returned pointer
        // has to be read back from the list that now owns the material.
        auto m = std::make_unique<Material>();
        m->SetName(name);
        assets.push_back(std::move(m));
        return static_cast<Material*>(assets.back().get());
    }
    // Several shapes may be given the same material pointer. The spotlight tests rely on this to
    // tell a renderer that received its own copy from one still on the shared asset.
    MeshRenderer* Shape(const std::string& name, Vector3 at, Material* material) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(material);
        return r;
    }
};

// ---- SetWavePosition ----

TEST_F(Effects, TheWaveParametersAreWrittenWhenEnabledAndAFieldChangedInPlayWaitsForTheNextEnable) {
    Material* water = NewMaterial("GhostWater");
    MeshRenderer* disc = Shape("Water", {0, 0, 0}, water);
    GameObject* level = GameObject::Create("WaterLevel");
    level->transform().SetPosition({1, 0.25f, -2});
    GameObject* ship = GameObject::Create("Ship");
    // The ship stays inactive while the component is added and its fields are filled in, so the
    // first enable, at SetActive(true), already sees the level transform and the renderer list.
    ship->SetActive(false);
    auto* waves = ship->AddComponent<SetWavePosition>();
    waves->waveLevelPosition = &level->transform();
    waves->targetRenderers = {disc};
    ship->SetActive(true);

    // The test sets none of these four numbers, so they are the component's defaults. No frame has
    // run yet, which shows that the write happens in the enable itself.
    EXPECT_FLOAT_EQ(water->GetFloat("_WaveAmplitude"), 3);
    EXPECT_FLOAT_EQ(water->GetFloat("_WaveSpeed"), 2);
    EXPECT_FLOAT_EQ(water->GetFloat("_NoiseScale"), 0.4f);
    EXPECT_FLOAT_EQ(water->GetFloat("_EdgeSmoothness"), 0.1f);
    EXPECT_EQ(water->GetVector("_WaterLevelPoition"), Vector4(1, 0.25f, -2, 0));
    EXPECT_EQ(disc->sharedMaterial(), water); // the shared asset itself, not a copy

    // Three frames pass without the new amplitude reaching the material, so a change in play has
    // no effect until the component is switched off and on again.
    waves->waveAmplitude = 7;
    Frames(3);
    EXPECT_FLOAT_EQ(water->GetFloat("_WaveAmplitude"), 3);
    waves->SetEnabled(false);
    waves->SetEnabled(true);
    EXPECT_FLOAT_EQ(water->GetFloat("_WaveAmplitude"), 7);
}

TEST_F(Effects, TheShipRocksByTwoNoisesAndStandsStillWithoutMotionOrNoiseSpeed) {
    GameObject* ship = GameObject::Create("Ship");
    auto* waves = ship->AddComponent<SetWavePosition>();

    Frames(30); // no motion: no rotation
    EXPECT_EQ(ship->transform().localEulerAngles(), Vector3(0, 0, 0));

    // Three different amplitudes make a swapped axis show up in the comparison below.
    waves->shipMotion = {2, 3, 4};
    waves->shipMotionNoiseSpeed = 0; // both noises at a lattice point: 0.5, mapped to 0
    Frames(30);
    EXPECT_NEAR(Quaternion::Angle(ship->transform().localRotation(), Quaternion::Identity()), 0, 1e-3f);

    waves->shipMotionNoiseSpeed = 0.3f;
    Frames(90);
    // The noise position comes from the whole game time, not from the moment the speed was set.
    // The 90 frames add 1.5 s, which moves t by 0.45.
    const float t = Time::GameTime() * 0.3f;
    // Noise from 0 to 1 is mapped to -1 to 1, so 0.5 means no tilt and 0.75 means half the
    // amplitude.
    const float p = PerlinNoise::Sample(0, t) * 2 - 1;
    // The offset of 100 reads a distant stretch of the same noise, so the roll does not follow the
    // other two axes.
    const float q = PerlinNoise::Sample(0, t + 100) * 2 - 1;
    // With p near zero the expected pitch and yaw would vanish, and a ship that never moved on
    // those axes could pass.
    ASSERT_GT(std::abs(p), 1e-3f);
    // Pitch and yaw share p while roll uses q. For p = 0.5 and q = -0.25 the angles are 1, 1.5 and
    // -1 degrees.
    const Quaternion expected = Quaternion::Euler(p * 2, p * 3, q * 4);
    EXPECT_NEAR(Quaternion::Angle(ship->transform().localRotation(), expected), 0, 0.01f);
}

// ---- SpotlightReveal ----

class Spotlight : public Effects {
protected:
    // The camera stands at height 1.5 looking along +z. One shape is 3 m straight ahead; the other
    // is about 3.04 m away but some 80 degrees to the side. Both are within the range of 6, so at
    // first the angle alone decides which is lit.
    Spotlight() {
        shadowMaterial = NewMaterial("ShadowReveal");
        shadowMaterial->SetFloat("_MinimumAlpha", 0.01f);
        camera = GameObject::Create("AR Camera")->AddComponent<Camera>();
        camera->isMainCamera = true;
        camera->transform().SetPosition({0, 1.5f, 0});
        ahead = Shape("Ahead", {0, 1.5f, 3}, shadowMaterial);
        aside = Shape("Aside", {3, 1.5f, 0.5f}, shadowMaterial);
        // Same place and same material as the shape ahead, so being absent from the renderers list
        // is the one difference between them.
        other = Shape("NotListed", {0, 1.5f, 3}, shadowMaterial);
        GameObject* go = GameObject::Create("ShadowReveal");
        reveal = go->AddComponent<SpotlightReveal>();
        reveal->renderers = {ahead, aside};
        // The list must be filled before this call, since the pulse writes to the listed
        // renderers.
        reveal->RevealPulseOut(1); // "_MinimumAlpha" at rest on their copies
    }
    // The material is fetched from the renderer on every call, so the result follows a copy that
    // has replaced the shared asset.
    float Alpha(MeshRenderer* r) const {
        return SpotlightReveal::AlphaAt(*r->sharedMaterial(), r->transform().position());
    }

    Material* shadowMaterial = nullptr;
    Camera* camera = nullptr;
    MeshRenderer* ahead = nullptr;
    MeshRenderer* aside = nullptr;
    MeshRenderer* other = nullptr;
    SpotlightReveal* reveal = nullptr;
};

TEST_F(Spotlight, TheCameraLightsWhatIsInItsConeOnlyAndEachListedRendererGetsItsOwnCopy) {
    Frames(1);
    EXPECT_EQ(reveal->mainCam.Get(), &camera->transform());
    EXPECT_FLOAT_EQ(Alpha(ahead), 1);
    EXPECT_FLOAT_EQ(Alpha(aside), 0.01f);
    Material* copy = ahead->sharedMaterial();
    EXPECT_NE(copy, shadowMaterial);
    EXPECT_EQ(copy->GetVector("_SpotlightPosition"), Vector4(0, 1.5f, 0, 0));
    EXPECT_FLOAT_EQ(copy->GetFloat("_SpotlightAngle"), 15);
    EXPECT_FLOAT_EQ(copy->GetFloat("_SpotlightRange"), 6);
    EXPECT_EQ(other->sharedMaterial(), shadowMaterial); // not listed: untouched
    EXPECT_FALSE(shadowMaterial->HasProperty("_SpotlightAngle"));

    // Turning towards the side shape swaps the two results, because the angle between the shapes
    // as seen from the camera stays about 80 degrees.
    camera->transform().LookAt(aside->transform().position(), Vector3::Up());
    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(ahead), 0.01f);
    EXPECT_FLOAT_EQ(Alpha(aside), 1);
    Vector4 d = aside->sharedMaterial()->GetVector("_SpotlightDirection");
    // The direction is compared by the length of the difference, which leaves room for rounding in
    // the rotation.
    EXPECT_NEAR((Vector3(d.x, d.y, d.z) - camera->transform().forward()).Magnitude(), 0, 1e-5f);
    EXPECT_FLOAT_EQ(d.w, 0);

    reveal->spotAreaRange = 2; // the one ahead is 3 m away
    // The aim is exact again, so a dark result can come from the range alone.
    camera->transform().LookAt(ahead->transform().position(), Vector3::Up());
    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(ahead), 0.01f);
}

TEST_F(Spotlight, AFullRevealFreezesTheLightAndOpensItFromWhereItWas) {
    Frames(1);
    // No frame runs between these assignments and FullReveal, so the copies still hold 15 and 6
    // while the fields hold 20 and 8. The test needs that gap to tell the frozen values from the
    // start of the animation.
    reveal->spotAreaAngle = 20;
    reveal->spotAreaRange = 8;
    reveal->FullReveal();
    EXPECT_TRUE(reveal->totalReveal);
    EXPECT_TRUE(ahead->sharedMaterial()->IsKeywordEnabled("_REVEAL"));
    EXPECT_TRUE(aside->sharedMaterial()->IsKeywordEnabled("_REVEAL"));
    // If the light still followed the camera, two frames of this view would light the side shape
    // and darken the one ahead.
    camera->transform().LookAt(aside->transform().position(), Vector3::Up());
    Frames(2);
    // Frozen where it was: still pointing ahead, still the values of before.
    EXPECT_FLOAT_EQ(Alpha(ahead), 1);
    EXPECT_FLOAT_EQ(Alpha(aside), 0.01f);
    EXPECT_FLOAT_EQ(ahead->sharedMaterial()->GetFloat("_SpotlightAngle"), 15);

    // The animation starts from the fields, not from the frozen values: halfway, the angle is 20 +
    // 490 = 510 and the range 8 + 496 = 504.
    reveal->AnimateReveal(0.5f);
    EXPECT_FLOAT_EQ(ahead->sharedMaterial()->GetFloat("_SpotlightAngle"), 20 + 0.5f * (1000 - 20));
    EXPECT_FLOAT_EQ(ahead->sharedMaterial()->GetFloat("_SpotlightRange"), 8 + 0.5f * (1000 - 8));
    // At fraction 1 the starting values cancel out and both numbers are 1000, wide enough to light
    // the shape that is 80 degrees off the frozen direction.
    reveal->AnimateReveal(1);
    EXPECT_FLOAT_EQ(aside->sharedMaterial()->GetFloat("_SpotlightAngle"), 1000);
    EXPECT_FLOAT_EQ(Alpha(aside), 1); // everything is lit
}

TEST_F(Spotlight, ThePulsesClampTheirFractionAndMoveTheMinimumAlphaBetweenItsTwoValues) {
    struct Case {
        bool in;
        float value;
        float alpha;
    };
    // The two ends are 0.01 and 0.1. Pulsing in at 0.5 gives 0.01 + 0.5 * 0.09 = 0.055; 2 is
    // clamped to 1 and gives 0.1, and -1 to 0 and gives 0.01. Pulsing out runs the other way. Each
    // result depends on the fraction alone, not on the case before it.
    for (const Case& c : {Case{true, 0.5f, 0.055f}, Case{true, 2, 0.1f}, Case{true, -1, 0.01f},
                          Case{false, 0.5f, 0.055f}, Case{false, 2, 0.01f}, Case{false, -1, 0.1f}}) {
        if (c.in)
            reveal->RevealPulseIn(c.value);
        else
            reveal->RevealPulseOut(c.value);
        EXPECT_FLOAT_EQ(ahead->sharedMaterial()->GetFloat("_MinimumAlpha"), c.alpha)
            << c.in << " " << c.value;
        EXPECT_FLOAT_EQ(aside->sharedMaterial()->GetFloat("_MinimumAlpha"), c.alpha);
    }
}

// ---- RigidbodyEffect ----

class Thrown : public Effects {
protected:
    Thrown() {
        // The physics step equals the frame time, so counted frames and simulated time advance
        // together.
        Time::SetFixedDeltaTime(testing_support::kFrameTime);
        // Without gravity the throw is the one thing that can move the body, so its position and
        // velocity can be checked exactly.
        Physics::SetGravity({0, 0, 0});
        hat = GameObject::Create("WitchHat");
        // The hat is kept inactive until its collider, body and effect are configured, so they
        // wake with their final values.
        hat->SetActive(false);
        hat->transform().SetPosition({0, 2, 0});
        hat->transform().SetEulerAngles({0, 90, 0}); // its own +z is the world's +x
        hat->AddComponent<BoxCollider>()->size = {0.3f, 0.2f, 0.3f};
        body = hat->AddComponent<Rigidbody>();
        body->mass = 2;
        effect = hat->AddComponent<RigidbodyEffect>();
        effect->relativeForce = {0, 0, 4};
        effect->delay = 0.5f;
        // Counts the impulses actually given, not the calls to StartEffect, because the event
        // comes after the delay.
        effect->onEffectStart.AddListener([this] { ++starts; });
        hat->SetActive(true);
    }
    GameObject* hat = nullptr;
    Rigidbody* body = nullptr;
    RigidbodyEffect* effect = nullptr;
    int starts = 0;
};

TEST_F(Thrown, TheBodyIsHeldStillUntilItsDelayedImpulseInItsOwnAxes) {
    EXPECT_TRUE(body->isKinematic);
    effect->StartEffect();
    Frames(27); // 0.45 s
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(hat->transform().position(), Vector3(0, 2, 0));
    // Now 33 frames, or 0.55 s, have passed since the start, just beyond the delay of 0.5 s.
    Frames(6);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_NEAR(body->velocity().x, 2, 1e-3f); // 4 N s over 2 kg, along its own +z
    // Had the force been applied in world axes, the 2 m/s would appear here instead of on x.
    EXPECT_NEAR(body->velocity().z, 0, 1e-3f);
    EXPECT_GT(hat->transform().position().x, 0);
}

TEST_F(Thrown, StartingTwiceThrowsTwiceAndADestroyedEffectThrowsNothing) {
    effect->StartEffect();
    // The second call neither replaces nor cancels the first. Both delays run out within the 40
    // frames (0.67 s), and the impulses add up to 2 + 2 = 4 m/s.
    effect->StartEffect();
    Frames(40);
    EXPECT_EQ(starts, 2);
    EXPECT_NEAR(body->velocity().x, 4, 1e-3f);

    effect->StartEffect();
    // The effect is destroyed while its delay is still pending, so the waiting throw has to end
    // with it, without raising the event or logging an error.
    Engine::Destroy(effect);
    Frames(40);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// ---- LineRendererParticles ----

TEST_F(Effects, TheEmitterBoxCoversTheLineAndALineWithoutPointsIsSkippedWithOneWarning) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {2, 4, 0}});
    auto* particles = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // Starting from another shape proves that the component switches the emitter to a box itself.
    particles->shape = ParticleSystem::Shape::Cone;
    auto* fit = GameObject::Create("Fit")->AddComponent<LineRendererParticles>();
    fit->lineRenderer = line;
    fit->particleSystem = particles;
    Frames(1);
    EXPECT_EQ(particles->shape, ParticleSystem::Shape::Box);
    // The size is the extent of the points on each axis and the position is their midpoint. A line
    // flat in z gives a box of zero depth.
    EXPECT_EQ(particles->shapeSize, Vector3(2, 4, 0));
    EXPECT_EQ(particles->transform().position(), Vector3(1, 2, 0));

    line->SetPositions({{-1, 0, 1}, {3, 1, 1}, {0, -2, 5}});
    Frames(1);
    // x runs from -1 to 3, y from -2 to 1 and z from 1 to 5, giving sizes 4, 3, 4 and the centre
    // (1, -0.5, 3). The extremes come from different points, so using just the first and last
    // would fail.
    EXPECT_EQ(particles->shapeSize, Vector3(4, 3, 4));
    EXPECT_EQ(particles->transform().position(), Vector3(1, -0.5f, 3));

    // With no points there is no extent to compute, so the last box stays in place. Five frames
    // with one warning show that it is not repeated per frame.
    line->SetPositions({});
    Frames(5);
    EXPECT_EQ(particles->shapeSize, Vector3(4, 3, 4));
    EXPECT_EQ(particles->transform().position(), Vector3(1, -0.5f, 3));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.ErrorCount(), 0);
}

} // namespace
