/*
 * Plays scripts through the headless program and checks what a passing script can do and what a
 * failing one reports. RunScript puts the text into a temporary file, or takes a file it is given,
 * builds a command line round it and returns status, output and errors. Status 0 means the script
 * ran through, 1 that a line failed or was refused, 2 that the script file could not be used. Two
 * tests go below that level: one calls the parser directly, the other compares a runner's own
 * usages with the table in README.md.
 */
#include "app/ScriptRunner.h"
#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/RunSession.h"
#include "engine/core/Engine.h"
#include "engine/device/AppInfo.h"
#include "engine/device/AppPaths.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

struct ScriptRun {
    int status = 0;
    std::string out, err;
};

std::string Source() {
    const char* source = std::getenv("GRIMSHOLT_SOURCE_DIR");
    return source ? source : ".";
}

/// Runs the script in the file `scriptFile` (by default, `script` written into a temporary file).
ScriptRun RunScript(const std::string& script, std::string scriptFile = {}) {
    // Serves as the data folder and holds the cache and the script; it lives until the function
    // returns, when the output has been copied.
    testing_support::TempFolder folder;
    if (scriptFile.empty()) {
        scriptFile = folder.File("play.txt");
        std::ofstream(scriptFile) << script;
    }
    CommandLine options;
    EXPECT_FALSE(
        CommandLine::Parse({"--headless", "--script", scriptFile, "--content", Source() + "/content",
                            "--data-dir", folder.path().string(), "--cache-dir", folder.File("cache")},
                           options));
    std::ostringstream out, err;
    ScriptRun r;
    r.status = HeadlessRunner().Run(options, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(Script, CommandsRunInTurnAgainstTheGame) {
    // The token has 23 characters and the log shows its last four; the expect-no-log on the full
    // token checks that the rest stays out. The line after quit would fail if it ran, so status 0
    // also shows that quit ends the script there.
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
expect-log "not reached, since the run has ended"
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
          Case{"wait-log \"connected:True\" 5\nwait-log-count \"connected:True\" 2 0.5\n",
               "script: line 2: not 2 log lines containing \"connected:True\" within 0.5 s"},
          Case{"expect-setting avatar \"1\"\n", "script: line 1: there is no setting avatar"},
          Case{"wait-active \"NoSuchThing\" true 0.5\n",
               "script: line 1: \"NoSuchThing\" was not active within 0.5 s"},
          Case{"wait-active \"GlobalSettings\" false 0.25\n",
               "script: line 1: \"GlobalSettings\" was not inactive within 0.25 s"},
          Case{"tap-marker \"Nowhere\"\n", "script: line 1: there is no active marker of \"Nowhere\""},
          Case{"frames\n", "script: line 1: usage: frames N"}}) {
        ScriptRun r = RunScript(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(Script, LinesSplitIntoWordsAndQuotedTexts) {
    std::vector<ScriptRunner::Line> lines;
    // Inside quotes the script has its own escapes: \" becomes a quote and \n a line break. The
    // comment on the second line gives no entry but still counts, so `type` has number 3.
    ASSERT_FALSE(ScriptRunner::Parse(
        "  click \"Start Button\"  # go\n# only a comment\ntype \"Field\" \"say \\\"hi\\\"\\n\"\n", lines));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 1);
    EXPECT_EQ(lines[0].words, (std::vector<std::string>{"click", "Start Button"}));
    EXPECT_EQ(lines[1].number, 3);
    EXPECT_EQ(lines[1].words, (std::vector<std::string>{"type", "Field", "say \"hi\"\n"}));
    auto error = ScriptRunner::Parse("frames 1\nexpect-log \"open\n", lines);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "script: line 2: a text in quotes is not closed");
}

TEST(Script, ArgumentsThatDoNotFitAreRefusedWithTheirLineBeforeAnyLineRuns) {
    struct Case {
        const char* line;
        const char* message;
    };
    // NaN compares false with both ends of a range, so a check that only refuses values below or
    // above it would let NaN pass. That is why nan stands here beside inf and plain values out of
    // range.
    for (const Case& c : {
             Case{"key Bogus down", "script: line 3: key: NAME must be a key name"},
             Case{"key space sideways", "script: line 3: key: \"sideways\" is not down or up"},
             Case{"tap 2 2", "script: line 3: tap: X must be a number from 0 to 1, not \"2\""},
             Case{"touch-down 0.5 -0.1",
                  "script: line 3: touch-down: Y must be a number from 0 to 1, not \"-0.1\""},
             Case{"mouse-down 0 nan 0.5",
                  "script: line 3: mouse-down: X must be a number from 0 to 1, not \"nan\""},
             Case{"mouse-up 9 0 0",
                  "script: line 3: mouse-up: B must be a whole number from 0 to 5, not \"9\""},
             Case{"wait-log \"x\" nan",
                  "script: line 3: wait-log: S must be a number from 0 to 3600, not \"nan\""},
             Case{"seconds inf", "script: line 3: seconds: S must be a number from 0 to 3600, not \"inf\""},
             Case{"seconds 1e30", "script: line 3: seconds: S must be a number from 0 to 3600, not \"1e30\""},
             Case{"frames 2000000000", "script: line 3: frames: N must be a whole number from 0 to 216000"},
             Case{"ping-delay -1",
                  "script: line 3: ping-delay: S must be a number from 0 to 3600, not \"-1\""},
             Case{"scroll inf", "script: line 3: scroll: DY must be a number from -100 to 100, not \"inf\""},
             Case{"expect-active \"StartButton\" yes",
                  "script: line 3: expect-active: \"yes\" is not true or false"},
             Case{"network sideways", "script: line 3: network: \"sideways\" is not online or offline"},
             Case{"tap 0.5 0.5 0.5", "script: line 3: usage: tap X Y"},
             Case{"quit now", "script: line 3: usage: quit"},
         }) {
        // The first lines would log; nothing runs when a later line cannot.
        ScriptRun r = RunScript(std::string("push-token \"token-of-line-one\"\nframes 2\n") + c.line + "\n");
        EXPECT_EQ(r.status, 1) << c.line;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        // The two lines put in front would log the token if they ran; its absence shows that the
        // whole script is checked first. They also make the bad line the third.
        EXPECT_EQ(r.out.find("Received Registration Token"), std::string::npos) << c.line;
    }
    // The ends of the ranges are accepted: 0 and 1 for a tap, 3600 for a wait. The catalogue's log
    // line ends that wait early.
    ScriptRun r = RunScript("key Escape down\nkey f1 up\nkey \"left shift\" down\nkey 7 up\ntap 0 1\n"
                            "wait-log \"Catalogue\" 3600\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(Script, TheGameQuittingWhileLinesAreLeftFailsTheRunAndSaysSo) {
    const std::string toTheAgeQuestion = "wait-log \"connected:True\" 5\n"
                                         "click \"StartButton\"\n"
                                         "wait-log \"Loading Panel: start\" 60\n"
                                         "frames 5\n"
                                         "click \"AgePopupHolder/AgePanel/QuitButton\"\n";
    ScriptRun r = RunScript(toTheAgeQuestion + "frames 1\nexpect-active \"StartScreen\" true\n");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.err,
              "script: line 6: the game quit during line 5, so this line and the 1 after it did not run\n");

    // Quitting on the last line is how the run ends.
    r = RunScript(toTheAgeQuestion);
    // The same five lines with nothing after them: the same quit now counts as success.
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(Script, AScriptThatIsNoFileOrTooLargeIsRefused) {
    testing_support::TempFolder folder;
    const std::string big = folder.File("big.txt");
    // A comment as long as the limit, then a short command: the text itself would be valid, so
    // only its size can get it refused.
    std::ofstream(big) << std::string(RunSession::kMaxScriptBytes, '#') << "\nframes 1\n";
    struct Case {
        std::string file;
        std::string message;
    };
    // /dev/zero can be read without end, so it has to be refused by its kind and not by reading it
    // to measure its size.
    for (const Case& c : {Case{folder.path().string(),
                               "grimsholt: the script " + folder.path().string() + " is not a file\n"},
                          Case{"/dev/zero", "grimsholt: the script /dev/zero is not a file\n"},
                          Case{big, "grimsholt: the script " + big + " is larger than 1 MiB\n"},
                          Case{folder.File("missing.txt"),
                               "grimsholt: cannot read the script " + folder.File("missing.txt") + "\n"}}) {
        ScriptRun r = RunScript("", c.file);
        EXPECT_EQ(r.status, 2) << c.file;
        EXPECT_EQ(r.err, c.message);
    }
}

TEST(Script, ReadmeListsEveryCommandAsItIsWritten) {
    // The first column of the table of commands in README.md: each usage in backquotes.
    std::ifstream readme(Source() + "/README.md");
    std::string line;
    std::vector<std::string> listed;
    bool inTable = false;
    while (std::getline(readme, line)) {
        // The header row switches the table on and is itself skipped below; the first later line
        // without a bar in front ends it.
        if (line == "| command | effect |")
            inTable = true;
        else if (inTable && !line.starts_with("|"))
            break;
        if (!inTable || line.starts_with("|---") || line.starts_with("| command"))
            continue;
        // Cuts out the first cell: in "| `quit` | ends |" the first " | " is at 8, so the 8 - 2 =
        // 6 characters from 2 on give `quit` with its backquotes.
        const std::string first = line.substr(2, line.find(" | ") - 2);
        for (size_t open = first.find('`'); open != std::string::npos; open = first.find('`', open)) {
            const size_t close = first.find('`', open + 1);
            std::string usage = first.substr(open + 1, close - open - 1);
            // A bar inside a Markdown table cell is written \|; dropping the backslash turns
            // show\|hide into show|hide, as the usages have it.
            for (size_t bar; (bar = usage.find("\\|")) != std::string::npos;)
                usage.erase(bar, 1);
            listed.push_back(usage);
            open = close + 1;
        }
    }
    std::sort(listed.begin(), listed.end());

    engine::Engine engine;
    ScriptRunner runner(engine, 1.0f / 60);
    std::vector<std::string> usages = runner.Usages();
    // The window runner's own.
    for (const char* usage :
         {"window-click \"PATH\"", "window-screenshot \"FILE\"", "simulator-panel show|hide"})
        usages.push_back(usage);
    std::sort(usages.begin(), usages.end());
    // Both lists are sorted, so the order in README.md is free, but a missing, extra or doubled
    // entry on either side fails the test.
    EXPECT_EQ(listed, usages);
}

} // namespace
