#include "app/ScriptRunner.h"
#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

struct ScriptRun {
    int status = 0;
    std::string out, err;
};

ScriptRun RunScript(const std::string& script) {
    testing_support::TempFolder folder;
    std::ofstream(folder.File("play.txt")) << script;
    const char* source = std::getenv("GRIMSHOLT_SOURCE_DIR");
    CommandLine options;
    EXPECT_FALSE(CommandLine::Parse({"--headless", "--script", folder.File("play.txt"), "--content",
                                     std::string(source ? source : ".") + "/content", "--data-dir",
                                     folder.path().string()},
                                    options));
    std::ostringstream out, err;
    ScriptRun r;
    r.status = HeadlessRunner().Run(options, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(Script, CommandsRunInTurnAgainstTheGame) {
    ScriptRun r = RunScript(R"script(# a short visit
wait-log "Catalogue: 11 experiences" 1
frames 10
seconds 0.5
expect-active "GlobalSettings" true
expect-active "NoSuchThing" false
set-setting seen-safty-notice "True"
expect-setting seen-safty-notice "True"
set-setting-int avatar 2
expect-setting avatar "2"
expect-no-setting age_accepted
push-token "registration-token-1234"
push-message "trail-news"
frames 2
expect-log "Received Registration Token: ...1234 (23 characters)"
expect-log "Received a new message from: trail-news"
expect-no-log "registration-token-1234"
expect-no-log "Error"
quit
frames "not reached"
)script");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

TEST(Script, AFailedExpectationNamesItsLineAndEndsTheRunWithStatus1) {
    struct Case {
        const char* script;
        const char* message;
    };
    for (const Case& c :
         {Case{"frames 1\n\nexpect-log \"Dragons\"\n",
               "script: line 3: expected a log line containing \"Dragons\""},
          Case{"fly away\n", "script: line 1: unknown command fly"},
          Case{"wait-log \"Never\" 0.5\n", "script: line 1: no log line containing \"Never\" within 0.5 s"},
          Case{"expect-setting avatar \"1\"\n", "script: line 1: there is no setting avatar"},
          Case{"frames\n", "script: line 1: usage: frames N"}}) {
        ScriptRun r = RunScript(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(Script, LinesSplitIntoWordsAndQuotedTexts) {
    std::vector<ScriptRunner::Line> lines;
    ASSERT_FALSE(ScriptRunner::Parse(
        "  click \"Start Button\"  # go\n# only a comment\ntype \"Field\" \"say \\\"hi\\\"\"\n", lines));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 1);
    EXPECT_EQ(lines[0].words, (std::vector<std::string>{"click", "Start Button"}));
    EXPECT_EQ(lines[1].number, 3);
    EXPECT_EQ(lines[1].words, (std::vector<std::string>{"type", "Field", "say \"hi\""}));
    auto error = ScriptRunner::Parse("frames 1\nexpect-log \"open\n", lines);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "script: line 2: a text in quotes is not closed");
}

} // namespace
