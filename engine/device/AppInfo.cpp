/*
 * Holds two flags per engine, read through Read(), which allows for there being no engine, and
 * written through Write(), which does not.
 */
#include "engine/device/AppInfo.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct State {
    bool editor = false;
    bool quitRequested = false;
};

/// The current engine's state; null with no engine.
const State* Read() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->Service<State>() : nullptr;
}

State& Write() {
    return Engine::Current().Service<State>();
}

} // namespace

bool AppInfo::IsEditor() {
    const State* s = Read();
    return s && s->editor;
}
void AppInfo::SetEditorMode(bool editor) {
    Write().editor = editor;
}
bool AppInfo::IsMobilePlatform() {
    return false;
}
bool AppInfo::IsPlaying() {
    return true;
}

void AppInfo::Quit() {
    // Nothing sets this back to false, so a request stands for as long as the engine's state does.
    Write().quitRequested = true;
}
bool AppInfo::QuitRequested() {
    const State* s = Read();
    return s && s->quitRequested;
}

} // namespace engine
