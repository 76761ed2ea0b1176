/*
 * Runs HeadlessRunner inside the test process and checks its exit status, its output and its
 * files. RunWith parses the arguments into options, hands them to a new runner with two string
 * streams and returns the status with both texts. Status 0 stands for a run that finished, 2 for
 * one that could not start. Runs without --data-dir use the folders from the environment, so one
 * test checks that these lie in the temporary folder. The last test stops at the parser and starts
 * no game.
 */
#include "app/HeadlessRunner.h"
#include "app/CommandLine.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Without the variable the tests look in the working directory, which then has to be the source
// folder.
std::string SourceDir() {
    const char* dir = std::getenv("GRIMSHOLT_SOURCE_DIR");
    return dir ? dir : ".";
}

struct RunResult {
    int status = 0;
    std::string out, err;
};

RunResult RunWith(std::vector<std::string> args) {
    CommandLine options;
    EXPECT_FALSE(CommandLine::Parse(args, options).has_value());
    std::ostringstream out, err;
    HeadlessRunner runner;
    RunResult r;
    r.status = runner.Run(options, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(HeadlessRunner, LoadsTheStartSceneWithItsCatalogueAndRunsTheFrames) {
    testing_support::TempFolder data;
    RunResult r = RunWith({"--headless", "--frames", "10", "--content", SourceDir() + "/content",
                           "--data-dir", data.path().string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Loaded scene 0 \"Start\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Catalogue: 11 experiences on the live trail: Crypt of Runes"), std::string::npos);
    EXPECT_NE(r.out.find("Ran 10 frames\n"), std::string::npos);
}

TEST(HeadlessRunner, ARunWithoutFolderSwitchesKeepsItsFilesInTheTestsOwnFolders) {
    const std::string temp = std::filesystem::temp_directory_path().string();
    std::map<std::string, std::string> folders;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const char* value = std::getenv(name);
        // Checked before use, since building a std::string from a null pointer is undefined.
        ASSERT_TRUE(value) << name;
        // rfind from position 0 can match only at the start, so this asks whether the folder lies
        // under the temporary one; the slash keeps a sibling such as /tmpx from passing for /tmp.
        EXPECT_EQ(std::string(value).rfind(temp + "/", 0), 0u) << name << " is " << value;
        folders[name] = value;
    }
    RunResult r = RunWith({"--headless", "--frames", "1", "--content", SourceDir() + "/content"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(folders["XDG_STATE_HOME"] + "/grimsholt/grimsholt.log"));
    EXPECT_TRUE(std::filesystem::exists(folders["XDG_DATA_HOME"] + "/grimsholt/settings.db"));
}

TEST(HeadlessRunner, AStartSceneThatCannotBeReadEndsWithAMessageAndStatus2) {
    testing_support::TempFolder content;
    std::filesystem::create_directories(content.path() / "scenes");
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the run reads them.
    std::ofstream(content.path() / "build.json") << R"({"scenes": ["scenes/Start"]})";
    std::ofstream(content.path() / "scenes/Start.json")
        << R"({"objects": [{"name": "X", "components": [{"type": "NoSuchComponent"}]}]})";
    RunResult r = RunWith({"--headless", "--frames", "1", "--content", content.path().string(), "--data-dir",
                           content.path().string()});
    EXPECT_EQ(r.status, 2);
    // The error stream carries the short reason, while the file and the component's name are in
    // the log on the output stream.
    EXPECT_NE(r.err.find("cannot load the start scene"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("Error: "), std::string::npos);
    EXPECT_NE(r.out.find("Start.json"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("NoSuchComponent"), std::string::npos) << r.out;
}

TEST(HeadlessRunner, AMissingContentFolderEndsWithStatus2) {
    RunResult r = RunWith({"--headless", "--content", "/no/such/folder"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("does not exist"), std::string::npos);
}

TEST(CommandLineOptions, BadOptionsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // A negative count, a frame time of zero and a switch without its value are refused just as an
    // unknown switch is.
    for (const Case& c :
         {Case{{"--frames"}, "--frames needs a whole number"},
          Case{{"--frames", "-3"}, "--frames needs a whole number"},
          Case{{"--frame-time", "0"}, "--frame-time needs a number of seconds"},
          Case{{"--content"}, "--content needs a folder"}, Case{{"--fly"}, "unknown option --fly"}}) {
        CommandLine options;
        auto error = CommandLine::Parse(c.args, options);
        ASSERT_TRUE(error.has_value()) << c.args[0];
        EXPECT_NE(error->find(c.message), std::string::npos) << *error;
    }
    CommandLine options;
    EXPECT_FALSE(
        CommandLine::Parse({"--headless", "--frames", "5", "--frame-time", "0.02", "--editor"}, options));
    EXPECT_TRUE(options.headless && options.editor);
    EXPECT_EQ(options.frames, 5);
    EXPECT_FLOAT_EQ(options.frameTime, 0.02f);
    EXPECT_NE(CommandLine::Usage().find("--headless"), std::string::npos);
}

} // namespace
