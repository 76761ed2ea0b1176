// The run's random seed: --seed N, and the engine's generator started from it at every scene load, so
// that a run repeats however many numbers the scenes before drew; a scene's objects draw from the fresh
// sequence from their Awake on.

#include "app/CommandLine.h"
#include "app/RunSession.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

/// Draws one number when it wakes, as a scene's random placement does.
class DrawsOnAwake : public engine::Behaviour {
public:
    static inline uint32_t drawn = 0;
    void Awake() override { drawn = engine::Engine::Current().Service<engine::Random>().NextUInt(); }
};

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
    std::ofstream(folder.File("scenes/Empty.json"))
        << R"({ "objects": [ { "name": "Spot", "components": [ { "type": "DrawsOnAwake" } ] } ] })";
    CommandLine options;
    options.seed = 1234;
    std::ostringstream out;
    RunSession session;
    session.Begin(out, true);
    session.Types().Component<DrawsOnAwake>("DrawsOnAwake");
    {
        engine::ContentLibrary library(session.Types());
        ASSERT_TRUE(library.Open(folder.path().string()));
        engine::Engine engine(session.Types());
        session.Configure(engine, library, options);
        engine.SetSceneSource(&library);
        engine::Random expected(1234);
        const uint32_t first = expected.NextUInt();
        const uint32_t second = expected.NextUInt();
        for (int load = 0; load < 2; ++load) {
            DrawsOnAwake::drawn = 0;
            ASSERT_TRUE(engine.LoadSceneNow(0));
            EXPECT_EQ(DrawsOnAwake::drawn, first) << "load " << load;
            EXPECT_EQ(engine.Service<engine::Random>().NextUInt(), second) << "load " << load;
            engine.Service<engine::Random>().NextUInt();
        }
    }
    session.End();
}

} // namespace
