#include "engine/device/WebBrowser.h"

#include "engine/core/Engine.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(WebBrowser, AddressesWithControlCharactersAreRefusedAndLoggedAsTheyAre) {
    using namespace std::string_literals;
    struct Case {
        std::string address;
        const char* logged;
    };
    const Case cases[] = {
        {"https://trail.example/\x1b[2J",
         "Not opening \"https://trail.example/\\x1B[2J\": a web address holds no "
         "blanks or control characters."},
        {"https://trail.example/a\vb", "Not opening \"https://trail.example/a\\x0Bb\""},
        {"https://trail.example/\0--evil"s, "Not opening \"https://trail.example/\\x00--evil\""},
        {"https://trail.example/a\x7f", "Not opening \"https://trail.example/a\\x7F\""},
        {"https://trail.example/\xc2\x9b"
         "31m",
         "Not opening \"https://trail.example/\\xC2\\x9B31m\""},
        {"https://trail.example/a b", "Not opening \"https://trail.example/a b\""},
        {"file:///etc/passwd\x1b", "Not opening \"file:///etc/passwd\\x1B\": only http and https"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        EXPECT_FALSE(WebBrowser::Open(c.address)) << c.logged;
        ASSERT_EQ(log.Lines().size(), 1u) << c.logged;
        EXPECT_EQ(log.Lines()[0].rfind(std::string("Warning: ") + c.logged, 0), 0u) << log.Lines()[0];
    }
}

TEST(WebBrowser, AddressesInOtherScriptsAreOpened) {
    Engine engine; // what was opened is recorded by the engine's opener
    WebBrowser::SetRecording(true);
    const std::string address = "https://trail.example/Grimsholt-W\xC3\xA4ld?q=%20\xE2\x80\x94#top";
    EXPECT_TRUE(WebBrowser::Open(address));
    EXPECT_EQ(WebBrowser::Opened().back(), address);
}

} // namespace
} // namespace engine
