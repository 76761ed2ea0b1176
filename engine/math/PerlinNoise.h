#pragma once
// Classic 2D gradient (Perlin) noise for procedural variation: terrain tint, wind, flicker.

namespace engine {

class PerlinNoise {
public:
    /// Noise at (x, y) in [0, 1] (rarely outside 0.15..0.85), exactly 0.5 at integer lattice points.
    /// Smooth (quintic fade, so continuous in value, slope and curvature), deterministic (a fixed
    /// permutation table, no state) and repeating every 256 units on each axis. Non-finite inputs give 0.5.
    static float Sample(float x, float y);
};

} // namespace engine
