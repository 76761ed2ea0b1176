/*
 * Runs a window test twice over: the parent process relaunches its own executable filtered to the
 * current test, and the child, told apart by an environment variable, builds the window, panel,
 * engine and renderer and runs the test body. The parent turns the child's exit status and printed
 * summary into its own skip, failure or pass. In the child, work happens in engine hooks, so
 * reading a frame means setting a flag, running one frame and returning what the render hook
 * stored.
 */
#include "tests/window/InWindow.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderBackend.h"
#include "game/GameModule.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

namespace {

constexpr const char* kChildVariable = "GRIMSHOLT_IN_WINDOW_CHILD";

/// Marks the running test skipped, for `why`.
void Skip(const std::string& why) {
    // The macro returns from the enclosing function, which must be void, so OpenWindow cannot use
    // it directly and has to return false itself after calling this.
    GTEST_SKIP() << why;
}

/// Runs `command` and returns its exit status, with standard output and error in `output`.
int RunCommand(const std::string& command, std::string& output) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t n = 0;
    // Reading to the end before pclose keeps a talkative child from blocking on a full pipe.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    // This is a wait status, not a plain exit code: an exit with 1 arrives as 256, so compare it
    // only with 0.
    return ::pclose(pipe);
}

} // namespace

// The hooks hold `this` and write to captured_, so the engine goes here, while the later-declared
// members still exist. In the parent all three are null and the resets do nothing.
InWindowTest::~InWindowTest() {
    engine.reset();
    panel.reset();
    window.reset();
}

bool InWindowTest::OpenWindow() {
    if (!std::getenv(kChildVariable)) {
        const bool haveVirtualDisplay = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
        if (!haveVirtualDisplay && !std::getenv("DISPLAY")) {
            Skip("no virtual display (xvfb-run) and no DISPLAY");
            return false;
        }
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(test->test_suite_name()) + "." + test->name();
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        // Leaks reported in the display drivers are not the program's; they are not checked here.
        const std::string command = std::string(kChildVariable) + "=1 ASAN_OPTIONS=detect_leaks=0 " +
                                    (haveVirtualDisplay ? "xvfb-run -a -s \"-screen 0 1280x1024x24\" " : "") +
                                    "'" + self + "' --gtest_filter='" + name + "'";
        std::string output;
        const int status = RunCommand(command, output);
        // A skipped test also exits with 0, so only the printed summary tells it from a passed
        // one; a filter matching no test lacks both lines and counts as a failure.
        if (status == 0 && output.find("[  SKIPPED ] 1 test") != std::string::npos)
            Skip(output);
        else if (status != 0 || output.find("[  PASSED  ] 1 test") == std::string::npos)
            ADD_FAILURE() << "the run in the window failed:\n" << output;
        return false;
    }
    engine::Window::Options options;
    options.resizable = false;
    options.vsync = false;
    std::string error;
    window = engine::Window::Open(options, &error);
    if (!window) {
        Skip(error);
        return false;
    }
    panel = std::make_unique<engine::SimulatorPanel>(*window);
    window->SetEventFilter([this](const SDL_Event& event) { return panel->HandleEvent(event); });
    engine = std::make_unique<engine::Engine>();
    RegisterGameTypes(engine->Types());
    engine::Screen::SetSize(window->GameWidth(), window->GameHeight());
    backend = static_cast<engine::GlRenderBackend*>(
        engine::RenderBackend::Install(*engine, std::make_unique<engine::GlRenderBackend>()));
    backend->SetOverlay([this] { panel->Draw(); });
    // After the renderer's own hook: the frame as drawn.
    engine->AddHook(engine::Engine::Hook::Render, [this] {
        if (capture_)
            captured_.rgba = backend->ReadPixels(captured_.width, captured_.height);
        if (captureWindow_) {
            captured_.width = window->DrawableWidth();
            captured_.height = window->DrawableHeight();
            captured_.rgba = engine::GlRenderBackend::ReadDrawable(captured_.width, captured_.height);
        }
        // Clearing both flags limits each request to a single frame.
        capture_ = captureWindow_ = false;
    });
    engine->AddHook(engine::Engine::Hook::Input, [this] { window->PumpEvents(); });
    // Presenting comes after the render hook's read, because a buffer swap may leave the back
    // buffer undefined.
    engine->AddHook(engine::Engine::Hook::FrameEnd, [this] { window->Present(); });
    return true;
}

void InWindowTest::Frames(int count) {
    engine->RunFrames(count, 1.0f / 60.0f);
}

Frame InWindowTest::Read() {
    capture_ = true;
    Frames(1);
    return captured_;
}

Frame InWindowTest::ReadWindow() {
    captureWindow_ = true;
    Frames(1);
    return captured_;
}

void InWindowTest::Click(float x, float y) {
    float windowX = 0, windowY = 0;
    window->ToWindow(x, y, windowX, windowY);
    SDL_WarpMouseInWindow(window->SdlWindow(), static_cast<int>(windowX), static_cast<int>(windowY));
    // These frames let the input hook pump the pointer's motion before the press; press and
    // release then fall in separate frames.
    Frames(2);
    window->QueueClick(x, y, true);
    Frames(1);
    window->QueueClick(x, y, false);
    Frames(2);
}

} // namespace testing_support
