/*
 * Does two separate jobs: it writes the wave settings and water level into the materials of the
 * listed renderers, and it rocks its own object with smooth noise. While the application plays,
 * Update does only the rocking, so the materials keep what OnEnable or a direct UpdateRenderers
 * call last wrote. Outside play, Update rewrites the materials instead, and changed settings show
 * up at once.
 */
#include "game/Scripts/Games/GhostShip/SetWavePosition.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"
#include "engine/math/Mathf.h"
#include "engine/math/PerlinNoise.h"
#include "engine/math/Vector4.h"
#include "engine/render/Renderer.h"

namespace Tovik::Games {

namespace {
/// Noise of about 0..1 as -1..1.
float Signed(float noise) {
    // Noise of 0.5 gives 0 and 0.75 gives 0.5. Clamping first keeps a sample slightly outside 0..1
    // from tilting the ship beyond shipMotion.
    return engine::Mathf::Clamp01(noise) * 2 - 1;
}
} // namespace

void SetWavePosition::Register(engine::TypeRegistry& r) {
    r.Component<SetWavePosition>("SetWavePosition")
        .Field("waveLevelPosition", &SetWavePosition::waveLevelPosition)
        .Field("waveSpeed", &SetWavePosition::waveSpeed)
        .Field("waveAmplitude", &SetWavePosition::waveAmplitude)
        .Field("noiseScale", &SetWavePosition::noiseScale)
        .Field("waveEdgeSmoothness", &SetWavePosition::waveEdgeSmoothness)
        .Field("shipMotion", &SetWavePosition::shipMotion)
        .Field("shipMotionNoiseSpeed", &SetWavePosition::shipMotionNoiseSpeed)
        .Field("targetRenderers", &SetWavePosition::targetRenderers)
        .Method("UpdateRenderers", &SetWavePosition::UpdateRenderers);
}

void SetWavePosition::OnEnable() {
    UpdateRenderers();
}

void SetWavePosition::Update() {
    if (!engine::AppInfo::IsPlaying()) {
        UpdateRenderers();
        return;
    }
    const float t = engine::Time::GameTime() * shipMotionNoiseSpeed;
    const float p = Signed(engine::PerlinNoise::Sample(0, t));
    const float q = Signed(engine::PerlinNoise::Sample(0, t + 100));
    // Replaces the whole local rotation, so any set in the scene is lost during play. With
    // shipMotion.x at 10 and p at 0.5, the x angle is 5 degrees.
    transform().SetLocalEulerAngles(engine::Vector3(p * shipMotion.x, p * shipMotion.y, q * shipMotion.z));
}

void SetWavePosition::UpdateRenderers() {
    for (const auto& renderer : targetRenderers)
        UpdateMaterial(renderer.Get());
}

void SetWavePosition::UpdateMaterial(engine::Renderer* renderer) {
    if (!renderer)
        return;
    const engine::Vector3 level = waveLevelPosition ? waveLevelPosition->position() : engine::Vector3::Zero();
    // These are the shared materials, so other renderers using the same ones change as well.
    for (const auto& material : renderer->sharedMaterials) {
        if (!material)
            continue;
        material->SetFloat("_WaveAmplitude", waveAmplitude);
        material->SetFloat("_WaveSpeed", waveSpeed);
        material->SetFloat("_NoiseScale", noiseScale);
        material->SetFloat("_EdgeSmoothness", waveEdgeSmoothness);
        material->SetVector("_WaterLevelPoition", engine::Vector4(level.x, level.y, level.z, 0));
    }
}

} // namespace Tovik::Games
