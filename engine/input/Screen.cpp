/*
 * Keeps size and density in a per-engine State service. The getters accept having no current
 * engine and return constants then, while the setters go through Engine::Current().
 */
#include "engine/input/Screen.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

int Screen::width() {
    Engine* e = Engine::TryCurrent();
    return e ? e->Service<State>().width : kDefaultWidth;
}

int Screen::height() {
    Engine* e = Engine::TryCurrent();
    return e ? e->Service<State>().height : kDefaultHeight;
}

float Screen::dpi() {
    Engine* e = Engine::TryCurrent();
    return e ? e->Service<State>().dpi : kDefaultDpi;
}

float Screen::dpiOrFallback() {
    const float d = dpi();
    return d > 0 ? d : kFallbackDpi;
}

void Screen::SetSize(int width, int height) {
    State& s = Engine::Current().Service<State>();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
}

void Screen::SetDpi(float dpi) {
    // The comparison is false for NaN too, so the stored density is 0 or positive.
    Engine::Current().Service<State>().dpi = dpi > 0 ? dpi : 0;
}

} // namespace engine
