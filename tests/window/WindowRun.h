#pragma once
// Runs the built program in its window under a virtual display, on a content folder of the test's own
// with one scene, and reads back the frames its `screenshot` script command writes. Skips when the
// program, a virtual display or a display connection is missing.

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

/// A captured frame.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba; // rows from the top

    /// The pixel at (x, y) from the lower-left corner.
    const unsigned char* At(int x, int y) const {
        return rgba.data() + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    }
};

class WindowRunTest : public ::testing::Test {
protected:
    /// Writes the content folder with `sceneJson` as build scene 0 named `sceneName`; skips the test
    /// when the program or a display is missing.
    void Prepare(const std::string& sceneName, const std::string& sceneJson);
    /// Skips the test when the program or a display is missing (Prepare does this too).
    void RequireWindow();
    /// Runs `script` in the window; false (with the output in `log_`) when the run failed.
    bool RunScript(const std::string& script);
    /// Runs `script` in the window on the game's own content and packed bundles.
    bool RunShippedScript(const std::string& script);
    /// Runs the game's own content in the window for `frames` frames as a player starts it (no script:
    /// the real network and sound device), with `environment` ("NAME=VALUE ...") set for the program.
    bool RunShippedFrames(int frames, const std::string& environment);
    /// The run failed because no display could be opened.
    bool NoDisplay() const { return log_.find("cannot open the display") != std::string::npos; }
    /// The PNG `name` of the test's folder.
    Picture Read(const std::string& name) const;

    TempFolder folder_;
    std::filesystem::path program_;
    std::string launcher_;
    std::string log_;

private:
    bool Run(const std::string& script, const std::string& contentArguments);
    bool RunCommand(const std::string& environment, const std::string& arguments);
};

} // namespace testing_support
