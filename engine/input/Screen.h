#pragma once
// The screen of the current engine: its size in pixels and its density, as the driver sets them (the
// desktop player from its window, the headless runner from its options). Each engine starts with a
// phone held upright: 1080 x 1920 pixels at 400 dots per inch. Without a current engine the getters
// give those defaults.

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 400;
    /// The baseline density assumed where the real one is unknown.
    static constexpr float kFallbackDpi = 160;

    /// Width in pixels.
    static int width();
    /// Height in pixels.
    static int height();
    /// Dots per inch; 0 when unknown.
    static float dpi();
    /// dpi(), or kFallbackDpi when it is unknown: a density that sizes can always be divided by.
    static float dpiOrFallback();

    /// Sets the size in pixels (each at least 1); interface layout follows at the next Layout phase.
    static void SetSize(int width, int height);
    /// Sets the density; 0 for unknown, negative values read as 0.
    static void SetDpi(float dpi);

    /// Per-engine values (a module service).
    struct State {
        int width = kDefaultWidth;
        int height = kDefaultHeight;
        float dpi = kDefaultDpi;
    };
};

} // namespace engine
