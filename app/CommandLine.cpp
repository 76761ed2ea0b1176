/*
 * Turns the program's arguments into a filled CommandLine, or into one error text at the first
 * argument it cannot use. Parse walks the arguments once, left to right, and an option with a
 * value takes the next argument through a local helper that moves the loop's index. Fields of
 * options that are not named keep what the caller's object held, and those read before an error
 * stay written. The content folder and the script are only taken as text here; RunSession::Prepare
 * checks them afterwards.
 */
#include "app/CommandLine.h"

#include "engine/core/TextFormat.h"

#include <charconv>

// The defaults in this text are typed by hand, not taken from CommandLine's initialisers, so a
// change to the 600 frames, the 1/60 second or the seed 0 there has to be repeated here.
std::string CommandLine::Usage() {
    return "Usage: grimsholt [options]\n"
           "\n"
           "Grimsholt AR Trails: walk a trail of real places and play the AR experience at each one.\n"
           "\n"
           "Without --headless the game opens its window and runs on real frame times until it is closed.\n"
           "\n"
           "Options:\n"
           "  --headless            run without a window, on a fixed frame time, printing the log to\n"
           "                        standard output (one line per entry)\n"
           "  --frames N            run N frames, then stop (default 600 headless; in the window: until "
           "closed)\n"
           "  --script FILE         run the commands of FILE against the game instead (see README.md)\n"
           "  --frame-time S        seconds per frame headless and in window scripts (default 0.0166667, 60 "
           "frames a second)\n"
           "  --content DIR         the content folder (default: ./content, else the one of the build)\n"
           "  --content-address A   where content bundles come from: a folder or an http(s):// address\n"
           "                        (default: the bundles packed by this build)\n"
           "  --data-dir DIR        folder of the settings store and save files (default: the XDG data "
           "home)\n"
           "  --cache-dir DIR       folder of the content cache (default: the XDG cache home)\n"
           "  --gps SOURCE          where the device position comes from: simulated (the default; the\n"
           "                        simulator panel and the script move it), gpsd[:HOST[:PORT]] (a receiver\n"
           "                        through gpsd) or gpx:FILE (a GPX track played in real time)\n"
           "  --seed N              seed the random generator with N (0 to 4294967295) at every scene\n"
           "                        load, so that a run repeats exactly (default 0)\n"
           "  --editor              run in editor mode (development aids on)\n"
           "  --help                print this text\n";
}

// When an option is repeated the last one wins: "--frames 5 --frames 9" leaves 9. --help does not
// end the walk, so a bad option after it is still reported as an error.
std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value so that the loop does not read it as an option; a stays bound to
        // the option itself. Whatever follows is taken, even if it starts with dashes: "--content
        // --headless" names a folder "--headless" and leaves headless false.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--editor") {
            out.editor = true;
        } else if (a == "--frames") {
            auto v = value();
            int n = 0;
            if (!v || !engine::TextFormat::ParseInt(*v, n) || n < 0)
                return "--frames needs a whole number of frames, 0 or more";
            out.frames = n;
            // Since frames holds 600 by default, its value alone cannot show whether a limit was
            // asked for.
            out.framesGiven = true;
        } else if (a == "--frame-time") {
            auto v = value();
            // The lower bound is written as a negated >= so that a NaN, for which every ordered
            // comparison is false, is refused as well.
            float s = 0;
            // At least a ten-thousandth of a second, so that a script's hour of game time stays countable.
            if (!v || !engine::TextFormat::ParseFloat(*v, s) || !(s >= 0.0001f) || s > 1)
                return "--frame-time needs a number of seconds from 0.0001 to 1";
            out.frameTime = s;
        } else if (a == "--content" || a == "--data-dir" || a == "--cache-dir") {
            // An empty value is refused because an empty field means "not given" to RunSession,
            // which would then quietly use its default folder.
            auto v = value();
            if (!v || v->empty())
                return a + " needs a folder";
            (a == "--content" ? out.contentDir : a == "--data-dir" ? out.dataDir : out.cacheDir) = *v;
        } else if (a == "--content-address") {
            auto v = value();
            if (!v || v->empty())
                return "--content-address needs a folder or an address";
            out.contentAddress = *v;
        } else if (a == "--gps") {
            auto v = value();
            if (!v)
                return "--gps needs a source: simulated, gpsd[:HOST[:PORT]] or gpx:FILE";
            // An empty or malformed source is judged by the location option's own parser, and its
            // message is passed on unchanged.
            if (auto error = engine::LocationSourceOption::Parse(*v, out.gps))
                return *error;
        } else if (a == "--seed") {
            auto v = value();
            uint32_t seed = 0;
            const char* end = v ? v->data() + v->size() : nullptr;
            const auto read = v ? std::from_chars(v->data(), end, seed) : std::from_chars_result{};
            // from_chars takes no leading blank or sign, and 4294967296 sets ec because it does
            // not fit. For "12x" it stops at the x, so ptr differs from end. The test of v comes
            // first, as a missing value leaves a blank result that looks like success.
            if (!v || v->empty() || read.ec != std::errc() || read.ptr != end)
                return "--seed needs a whole number from 0 to 4294967295";
            out.seed = seed;
        } else if (a == "--script") {
            auto v = value();
            if (!v || v->empty())
                return "--script needs a file";
            out.scriptFile = *v;
        } else {
            // Stray words end up here, and so does "--frames=10", because the whole argument is
            // compared with each option name.
            return "unknown option " + a + " (see --help)";
        }
    }
    return std::nullopt;
}
