// The main function of every test program. Each test runs with per-user folders of its own: before it
// starts, HOME and the XDG data, cache, state and config homes point into a fresh temporary folder
// (and the program's own folder variables are cleared), so neither the test nor a program it starts
// (the app runs, the window runs) can write to the user's real folders; the folder goes when the test
// ends.

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class TestFolders : public ::testing::EmptyTestEventListener {
public:
    TestFolders() {
        // A display connection found through the real home keeps working with a home of the test's.
        if (const char* home = std::getenv("HOME"); home && !std::getenv("XAUTHORITY")) {
            const std::string authority = std::string(home) + "/.Xauthority";
            std::error_code ec;
            if (std::filesystem::exists(authority, ec))
                ::setenv("XAUTHORITY", authority.c_str(), 1);
        }
    }

    void OnTestStart(const ::testing::TestInfo&) override {
        root_ = std::make_unique<testing_support::TempFolder>();
        for (auto [variable, folder] : {std::pair{"HOME", "home"},
                                        {"XDG_DATA_HOME", "data"},
                                        {"XDG_CACHE_HOME", "cache"},
                                        {"XDG_STATE_HOME", "state"},
                                        {"XDG_CONFIG_HOME", "config"}}) {
            const std::string path = root_->File(folder);
            std::filesystem::create_directory(path);
            ::setenv(variable, path.c_str(), 1);
        }
        ::unsetenv("GRIMSHOLT_DATA_DIR");
        ::unsetenv("GRIMSHOLT_CACHE_DIR");
    }

    void OnTestEnd(const ::testing::TestInfo&) override { root_.reset(); }

private:
    std::unique_ptr<testing_support::TempFolder> root_;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestFolders);
    return RUN_ALL_TESTS();
}
