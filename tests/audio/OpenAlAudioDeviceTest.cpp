// OpenAL Soft where no sound device opens: the sound libraries' own lines (OpenAL Soft's "AL lib:
// (EE) ..." and alsa-lib's "ALSA lib ...") stay off standard error, so that the game's one line about
// it is all a player reads.

#include "engine/audio/OpenAlAudioDevice.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

/// Sets an environment variable for one test and puts it back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old, had_ = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(OpenAlAudioDevice, WhenNoDeviceOpensNothingIsWrittenToStandardError) {
    testing_support::TempFolder folder;
    // OpenAL Soft's ALSA backend only, on a configuration whose default output names a card that no
    // machine has: both libraries have something to say.
    std::ofstream(folder.File("asound.conf")) << "pcm.!default { type hw card \"nosuchcard\" }\n";
    const ScopedVariable drivers("ALSOFT_DRIVERS", "alsa");
    const ScopedVariable config("ALSA_CONFIG_PATH", folder.File("asound.conf").c_str());
    const ScopedVariable level("ALSOFT_LOGLEVEL", nullptr);

    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = open(folder.File("stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, STDERR_FILENO);
    close(file);
    std::string error;
    const auto device = engine::OpenAlAudioDevice::Open(error);
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    if (device)
        GTEST_SKIP() << "a sound device opened all the same (OpenAL Soft was set up earlier in this process)";
    EXPECT_EQ(error, "no sound device can be opened");
    std::stringstream written;
    written << std::ifstream(folder.File("stderr.txt")).rdbuf();
    EXPECT_EQ(written.str(), "");
}

} // namespace
