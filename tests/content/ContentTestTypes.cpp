/*
 * Prepares the ground shared by the content tests. Building a ContentTest registers the test types
 * under their string names, empties the journal, opens the fixtures folder and makes the library
 * the engine's scene source, in that order. Probes that wake or are enabled afterwards append to
 * the journal, which tests compare with an expected order.
 */
#include "tests/content/ContentTestTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <filesystem>

namespace content_test {

// One list for the whole process, created on first use, so its lines outlive a test until
// something clears them.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Probe::Awake() {
    // Shows whether a whole tree existed before its first probe woke: if three objects are made
    // first, even the first probe counts all three.
    objectsAtAwake = engine::Engine::Current().GameObjectCount();
    Journal().push_back("Awake " + gameObject().name());
}

void Probe::OnEnable() {
    Journal().push_back("OnEnable " + gameObject().name());
}

void RegisterTestTypes(engine::TypeRegistry& r) {
    r.Enum<Mood>("TestMood")
        .Value("Calm", Mood::Calm)
        .Value("Angry", Mood::Angry)
        .Value("Sleepy", Mood::Sleepy);
    r.Record<Waypoint>("TestWaypoint")
        .Field("label", &Waypoint::label)
        .Field("point", &Waypoint::point)
        .Field("marker", &Waypoint::marker);
    r.Asset<Catalogue>("TestCatalogue")
        .Field("title", &Catalogue::title)
        .Field("count", &Catalogue::count)
        .Field("entries", &Catalogue::entries)
        .Field("next", &Catalogue::next);
    r.Asset<Tuning>("TestTuning").Field("value", &Tuning::value);
    r.Component<Probe>("TestProbe")
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("precise", &Probe::precise)
        .Field("label", &Probe::label)
        .Field("v2", &Probe::v2)
        .Field("v3", &Probe::v3)
        .Field("v4", &Probe::v4)
        .Field("i2", &Probe::i2)
        .Field("i3", &Probe::i3)
        .Field("turn", &Probe::turn)
        .Field("tint", &Probe::tint)
        .Field("mood", &Probe::mood)
        .Field("waypoint", &Probe::waypoint)
        .Field("numbers", &Probe::numbers)
        .Field("route", &Probe::route)
        .Field("target", &Probe::target)
        .Field("partner", &Probe::partner)
        .Field("anchor", &Probe::anchor)
        .Field("catalogue", &Probe::catalogue)
        .Field("screen", &Probe::screen)
        .Field("onPoke", &Probe::onPoke)
        .Field("onScore", &Probe::onScore)
        .Method("Poke", &Probe::Poke)
        .Method("SetCount", &Probe::SetCount)
        .Method("SetLabel", &Probe::SetLabel)
        .Method("SetPartner", &Probe::SetPartner);
    r.Component<Marker>("TestMarker").Field("value", &Marker::value);
    r.Component<Manager>("TestManager").Method("Ping", &Manager::Ping);
}

std::string FixturesFolder() {
    // Built from the path the compiler had for this source file, so the source tree must be
    // present when the tests run.
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

ContentTest::ContentTest() {
    RegisterTestTypes(types);
    Journal().clear();
    library.Open(FixturesFolder());
    engine->SetSceneSource(&library);
}

// With exactly one error the loop returns its text. With none or several the result begins like "2
// errors:" and lists the log's lines, so a failed comparison explains itself.
std::string ContentTest::OnlyError() const {
    if (log.ErrorCount() == 1)
        for (const engine::LogEntry& e : log.entries())
            if (e.level == engine::LogLevel::Error)
                return e.text;
    std::string all = std::to_string(log.ErrorCount()) + " errors:";
    for (const std::string& line : log.Lines())
        all += "\n  " + line;
    return all;
}

} // namespace content_test
