// The run's random seed: --seed N, and the engine's generator started from it at every scene load, so
// that a run repeats however many numbers the scenes before drew.

#include "app/CommandLine.h"
#include "app/RunSession.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(RunSeed, TheOptionTakesAWholeNumberOf32Bits) {
    for (const char* bad : {"x", "-1", "4294967296", "1.5", ""}) {
        CommandLine options;
        const auto error = CommandLine::Parse({"--seed", bad}, options);
        ASSERT_TRUE(error.has_value()) << bad;
        EXPECT_EQ(*error, "--seed needs a whole number from 0 to 4294967295");
    }
    CommandLine options;
    EXPECT_TRUE(CommandLine::Parse({"--seed"}, options).has_value());
    EXPECT_EQ(CommandLine().seed, CommandLine::kDefaultSeed);
    EXPECT_FALSE(CommandLine::Parse({"--seed", "4294967295"}, options));
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_NE(CommandLine::Usage().find("--seed N"), std::string::npos);
}

TEST(RunSeed, EverySceneLoadStartsTheGeneratorFromTheSeed) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "scenes");
    std::ofstream(folder.File("build.json")) << R"({ "scenes": ["scenes/Empty"] })";
    std::ofstream(folder.File("scenes/Empty.json")) << R"({ "objects": [] })";
    CommandLine options;
    options.seed = 1234;
    std::ostringstream out;
    RunSession session;
    session.Begin(out, true);
    {
        engine::ContentLibrary library(session.Types());
        ASSERT_TRUE(library.Open(folder.path().string()));
        engine::Engine engine(session.Types());
        session.Configure(engine, library, options);
        engine.SetSceneSource(&library);
        const uint32_t first = engine::Random(1234).NextUInt();
        for (int load = 0; load < 2; ++load) {
            ASSERT_TRUE(engine.LoadSceneNow(0));
            EXPECT_EQ(engine.Service<engine::Random>().NextUInt(), first) << "load " << load;
            engine.Service<engine::Random>().NextUInt();
        }
    }
    session.End();
}

} // namespace
