#pragma once
// Tests that drive the window from inside: the engine, the window renderer and the device simulator
// panel in the test's own process, as the desktop player puts them together, with the frames read
// back and the mouse moved and clicked through the system. Each such test runs alone in a child
// process of its own under a virtual display (xvfb-run; else the DISPLAY there is), where the window,
// its OpenGL context and Dear ImGui live; the test in the parent reports the child's result. Skips
// when there is no display.

#include "engine/core/Engine.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/SimulatorPanel.h"
#include "engine/window/Window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace testing_support {

/// A frame read back: RGBA rows from the bottom.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// The pixel at (x, y) from the lower-left corner.
    const uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

class InWindowTest : public ::testing::Test {
protected:
    ~InWindowTest() override;

    /// In the test's process: runs this test alone in a child process under a virtual display,
    /// reports its result and returns false. In the child: opens a 540 x 960 window with an engine
    /// (the game's types registered), the window renderer and the simulator panel (hidden) drawing
    /// once it has, and returns true; false when no window can be opened (the test is then skipped).
    bool OpenWindow();
    /// Runs `count` frames of 1/60 s.
    void Frames(int count);
    /// Runs one more frame and returns the game's screen as drawn, before it is shown.
    Frame Read();
    /// The same for the whole window: the game's screen and the simulator panel's strip beside it.
    Frame ReadWindow();
    /// Moves the mouse pointer to (x, y), drawable pixels from the lower-left corner, then presses and
    /// releases the left button there, through the system's event queue, frames running between.
    void Click(float x, float y);

    // In the order they are made; they go in the reverse order.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::SimulatorPanel> panel;
    std::unique_ptr<engine::Engine> engine;
    engine::GlRenderBackend* backend = nullptr;

private:
    bool capture_ = false;
    bool captureWindow_ = false;
    Frame captured_;
};

} // namespace testing_support
