#pragma once
// The options of the grimsholt program.

#include "engine/location/LocationSourceOption.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool editor = false;
    int frames = 600;
    /// Whether --frames was given (the window then stops after that many frames too).
    bool framesGiven = false;
    float frameTime = 1.0f / 60.0f;
    std::string contentDir;
    std::string dataDir;
    std::string cacheDir;
    std::string scriptFile;
    std::string contentAddress;
    /// Where the device position comes from (--gps).
    engine::LocationSourceOption gps;
    /// What the engine's random generator is seeded with at every scene load (--seed), so that a run
    /// repeats exactly.
    static constexpr uint32_t kDefaultSeed = 0;
    uint32_t seed = kDefaultSeed;

    /// Reads the arguments (without the program name). Returns an error message for a bad option.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, CommandLine& out);
    /// The text --help prints.
    static std::string Usage();
};
