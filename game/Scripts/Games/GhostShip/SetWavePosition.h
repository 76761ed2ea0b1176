#pragma once
// Feeds a water shader its wave parameters and rocks the object (a ship on that water). When enabled,
// and each frame while content is edited rather than played, every renderer of targetRenderers gets in
// its shared materials "_WaveAmplitude", "_WaveSpeed", "_NoiseScale", "_EdgeSmoothness" and
// "_WaterLevelPoition" (the world position of waveLevelPosition, fourth component 0); while playing the
// materials are not written again, so a field changed in play shows at the next enable. Each frame
// while playing, with t the game time in seconds and two noise values p = Perlin(0, t s) and
// q = Perlin(0, t s + 100) (s = shipMotionNoiseSpeed) each mapped from 0..1 to -1..1, the object's local
// Euler angles become (p shipMotion.x, p shipMotion.y, q shipMotion.z): pitch and yaw follow the first
// noise, roll the second.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Renderer;
class Transform;
class TypeRegistry;
} // namespace engine

namespace Tovik::Games {

class SetWavePosition : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Marks the water level.
    engine::Ref<engine::Transform> waveLevelPosition;
    float waveSpeed = 2;
    float waveAmplitude = 3;
    float noiseScale = 0.4f;
    float waveEdgeSmoothness = 0.1f;
    /// Largest rocking angle about each local axis, degrees.
    engine::Vector3 shipMotion;
    /// Speed of the rocking noise.
    float shipMotionNoiseSpeed = 0;
    /// Whose shared materials get the wave parameters.
    std::vector<engine::Ref<engine::Renderer>> targetRenderers;

    /// UpdateMaterial for every renderer of targetRenderers.
    void UpdateRenderers();
    /// Writes the five wave parameters into every shared material of `renderer` (may be null).
    void UpdateMaterial(engine::Renderer* renderer);

    void OnEnable() override;
    void Update() override;
};

} // namespace Tovik::Games
