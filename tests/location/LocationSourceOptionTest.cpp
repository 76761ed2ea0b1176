/*
 * Checks how the text of the --gps option becomes a location source, with one table of good values
 * and one of bad ones. Parse fills the option and returns nothing on success, or returns the
 * message to show and leaves the option alone. A parsed option then creates its source and can be
 * printed with ToString in a form that Parse reads again.
 */
#include "engine/location/LocationSourceOption.h"

#include "engine/location/GpsdLocationSource.h"
#include "engine/location/GpxLocationSource.h"

#include <gtest/gtest.h>

using engine::LocationSourceOption;
using Kind = engine::LocationSourceOption::Kind;

TEST(LocationSourceOptionTest, GoodValuesChooseTheirSource) {
    // What the option should hold after parsing. Host and port keep localhost and 2947 when the
    // value does not give them, also for the kinds that do not use them.
    struct Case {
        const char* value;
        Kind kind;
        const char* host;
        int port;
        const char* file;
        const char* sourceName;
    };
    // An empty host, as in "gpsd::3000", falls back to localhost. The brackets of an IPv6 host are
    // taken off in `host` and put back in the source's name. For gpx everything after the first
    // colon is the file, so "C:/tracks/a:b.gpx" keeps its own colons.
    const Case cases[] = {
        {"simulated", Kind::Simulated, "localhost", 2947, "", "simulated"},
        {"gpsd", Kind::Gpsd, "localhost", 2947, "", "gpsd localhost:2947"},
        {"gpsd:", Kind::Gpsd, "localhost", 2947, "", "gpsd localhost:2947"},
        {"gpsd:receiver.local", Kind::Gpsd, "receiver.local", 2947, "", "gpsd receiver.local:2947"},
        {"gpsd:10.0.0.7:3000", Kind::Gpsd, "10.0.0.7", 3000, "", "gpsd 10.0.0.7:3000"},
        {"gpsd::3000", Kind::Gpsd, "localhost", 3000, "", "gpsd localhost:3000"},
        {"gpsd:[::1]", Kind::Gpsd, "::1", 2947, "", "gpsd [::1]:2947"},
        {"gpsd:[::1]:65535", Kind::Gpsd, "::1", 65535, "", "gpsd [::1]:65535"},
        {"gpx:walk.gpx", Kind::Gpx, "localhost", 2947, "walk.gpx", "gpx walk.gpx"},
        {"gpx:C:/tracks/a:b.gpx", Kind::Gpx, "localhost", 2947, "C:/tracks/a:b.gpx", "gpx C:/tracks/a:b.gpx"},
    };
    for (const Case& c : cases) {
        LocationSourceOption option;
        EXPECT_EQ(LocationSourceOption::Parse(c.value, option), std::nullopt) << c.value;
        EXPECT_EQ(option.kind, c.kind) << c.value;
        EXPECT_EQ(option.host, c.host) << c.value;
        EXPECT_EQ(option.port, c.port) << c.value;
        EXPECT_EQ(option.file, c.file) << c.value;
        // Creating a source does not start it, so its name and the Stopped status can be checked
        // without a receiver.
        const std::unique_ptr<engine::LocationSource> source = option.CreateSource();
        EXPECT_EQ(source->name(), c.sourceName) << c.value;
        EXPECT_EQ(source->status(), engine::LocationSource::Status::Stopped) << c.value;
        // The two printed forms are compared with each other, not with the value typed, so "gpsd:"
        // may be printed in another spelling as long as it is stable.
        LocationSourceOption again;
        EXPECT_EQ(LocationSourceOption::Parse(option.ToString(), again), std::nullopt) << option.ToString();
        EXPECT_EQ(again.ToString(), option.ToString());
    }
}

TEST(LocationSourceOptionTest, BadValuesSayWhatIsWrong) {
    // Each message repeats the value followed by a colon, hence "gpx::" for the value "gpx:".
    // Kinds are matched with their case. An empty port after its colon is an error, though an
    // empty host is not.
    const std::pair<const char*, const char*> cases[] = {
        {"", "--gps needs a source: simulated, gpsd[:HOST[:PORT]] or gpx:FILE"},
        {"gps", "--gps gps: unknown source \"gps\"; expected simulated, gpsd[:HOST[:PORT]] or gpx:FILE"},
        {"Simulated",
         "--gps Simulated: unknown source \"Simulated\"; expected simulated, gpsd[:HOST[:PORT]] or "
         "gpx:FILE"},
        {"simulated:fast", "--gps simulated:fast: simulated takes no value"},
        {"gpx", "--gps gpx: gpx needs a file, as gpx:FILE"},
        {"gpx:", "--gps gpx:: gpx needs a file, as gpx:FILE"},
        {"gpsd:localhost:", "--gps gpsd:localhost:: the port \"\" is not a number from 1 to 65535"},
        {"gpsd:localhost:0", "--gps gpsd:localhost:0: the port \"0\" is not a number from 1 to 65535"},
        {"gpsd:localhost:65536",
         "--gps gpsd:localhost:65536: the port \"65536\" is not a number from 1 to 65535"},
        {"gpsd:localhost:29x", "--gps gpsd:localhost:29x: the port \"29x\" is not a number from 1 to 65535"},
        {"gpsd:localhost:-1", "--gps gpsd:localhost:-1: the port \"-1\" is not a number from 1 to 65535"},
        {"gpsd:fe80::1",
         "--gps gpsd:fe80::1: too many parts; write an IPv6 host in brackets, as gpsd:[::1]:2947"},
        {"gpsd:[::1", "--gps gpsd:[::1: the host \"[::1\" has no closing ]"},
        {"gpsd:[::1]2947", "--gps gpsd:[::1]2947: expected :PORT after the host, not \"2947\""},
    };
    for (const auto& [value, message] : cases) {
        LocationSourceOption option;
        // Differs from the default 2947, so a Parse that resets the option before it fails would
        // be noticed too.
        option.port = 1234;
        EXPECT_EQ(LocationSourceOption::Parse(value, option), std::optional<std::string>(message)) << value;
        EXPECT_EQ(option.port, 1234) << "a bad value changes nothing: " << value;
    }
}
