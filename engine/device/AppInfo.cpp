#include "engine/device/AppInfo.h"

#include <atomic>

namespace engine {
namespace {

// Lock-free atomics so that Quit() may be called from a signal handler.
std::atomic<bool> editorMode{false};
std::atomic<bool> quitRequested{false};

} // namespace

bool AppInfo::IsEditor() {
    return editorMode.load(std::memory_order_relaxed);
}
void AppInfo::SetEditorMode(bool editor) {
    editorMode.store(editor, std::memory_order_relaxed);
}
bool AppInfo::IsMobilePlatform() {
    return false;
}
bool AppInfo::IsPlaying() {
    return true;
}

void AppInfo::Quit() {
    quitRequested.store(true, std::memory_order_relaxed);
}
bool AppInfo::QuitRequested() {
    return quitRequested.load(std::memory_order_relaxed);
}

void AppInfo::ResetForTests() {
    editorMode.store(false, std::memory_order_relaxed);
    quitRequested.store(false, std::memory_order_relaxed);
}

} // namespace engine
