// The game in its window on a machine where no sound device opens: standard error and output carry the
// game's one line about it, and none of the sound libraries' own ("ALSA lib ...", "AL lib: ...").
// Skips when the program or a display is missing.

#include "tests/window/WindowRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class SoundDeviceWindowTest : public testing_support::WindowRunTest {
protected:
    void SetUp() override { RequireWindow(); }
};

TEST_F(SoundDeviceWindowTest, WithoutASoundDeviceOnlyTheGamesOwnLineIsPrinted) {
    // OpenAL Soft's ALSA backend only, on a configuration whose default output names a card that no
    // machine has.
    std::ofstream(folder_.File("asound.conf")) << "pcm.!default { type hw card \"nosuchcard\" }\n";
    const bool ran = RunShippedFrames(20, "ALSOFT_LOGLEVEL= ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH='" +
                                              folder_.File("asound.conf") + "'");
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    EXPECT_NE(log_.find("Audio: no sound device can be opened; audio is silent"), std::string::npos) << log_;
    EXPECT_EQ(log_.find("ALSA lib"), std::string::npos) << log_;
    EXPECT_EQ(log_.find("AL lib"), std::string::npos) << log_;
}

} // namespace
