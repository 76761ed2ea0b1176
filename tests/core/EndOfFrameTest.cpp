// What a scene load carried out at the end of a frame does to the work it starts: destructions asked
// for then belong to that frame, objects made then belong to a scene, and schedules started then count
// from the end of the frame.

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/core/Recorder.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Record;
using testing_support::Recorder;

namespace {

class EndOfFrame : public testing_support::EngineTest {
protected:
    /// Build scene 0 holds "Old" (recorded as "O"), build scene 1 holds "New" ("N"); `setOld` and
    /// `setNew` prepare their recorders.
    void Scenes(std::function<void(Recorder&)> setOld, std::function<void(Recorder&)> setNew) {
        scenes.Add("First", [this, setOld](Engine& e) {
            Recorder* r = Record(*e.CreateGameObject("Old"), journal, "O");
            r->recordUpdates = false;
            if (setOld)
                setOld(*r);
        });
        scenes.Add("Second", [this, setNew](Engine& e) {
            Recorder* r = Record(*e.CreateGameObject("New"), journal, "N");
            if (setNew)
                setNew(*r);
        });
        engine->sceneLoaded.AddListener(
            [this](Scene s, LoadSceneMode) { journal.push_back("loaded " + s.name()); });
    }
    Journal journal;
};

TEST_F(EndOfFrame, ADestroyAskedForWhileALoadIsCarriedOutIsCarriedOutAtTheEndOfThatFrame) {
    struct Case {
        const char* askedIn;
        bool oldScene;
        void (*set)(Recorder&);
    };
    const Case cases[] = {
        {"the new scene's Awake", false,
         [](Recorder& r) { r.onAwake = [](Recorder& self) { Engine::Destroy(&self.gameObject()); }; }},
        {"the new scene's OnEnable", false,
         [](Recorder& r) { r.onEnable = [](Recorder& self) { Engine::Destroy(&self.gameObject()); }; }},
        {"the old scene's OnDestroy", true,
         [](Recorder& r) { r.onDestroy = [](Recorder&) { Engine::Destroy(Engine::Find("Survivor")); }; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.askedIn);
        auto set = c.set;
        Scenes(c.oldScene ? std::function<void(Recorder&)>(set) : nullptr,
               c.oldScene ? nullptr : std::function<void(Recorder&)>(set));
        ASSERT_TRUE(engine->LoadSceneNow(0));
        GameObject* survivor = GameObject::Create("Survivor");
        Record(*survivor, journal, "V");
        Engine::DontDestroyOnLoad(survivor);
        Ref<GameObject> target = c.oldScene ? survivor : nullptr;
        Frames(1);
        engine->LoadScene(1);
        journal.clear();
        Frames(1);
        if (!c.oldScene)
            target = Engine::Find("New");
        EXPECT_FALSE(target) << "still there after the frame of the load";
        EXPECT_FALSE(Engine::Find(c.oldScene ? "Survivor" : "New"));
        for (const std::string& line : journal)
            EXPECT_EQ(line.find(".Start"), std::string::npos) << line;

        TearDown();
        engine = std::make_unique<Engine>();
        engine->SetSceneSource(&scenes);
        scenes = {};
    }
}

TEST_F(EndOfFrame, AnObjectMadeByTheOldSceneDuringAReplacingLoadJoinsTheSceneBeingLoaded) {
    Scenes(
        [this](Recorder& r) {
            r.onDisable = [this](Recorder&) { Record(*GameObject::Create("MadeInDisable"), journal, "D"); };
            r.onDestroy = [this](Recorder&) { Record(*GameObject::Create("MadeInDestroy"), journal, "E"); };
        },
        nullptr);
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Frames(1);
    engine->LoadScene(1);
    journal.clear();
    Frames(1);
    // Made while the new scene is being put in place, they wake with it, before its loaded event.
    EXPECT_THAT(journal, ElementsAre("O.OnDisable", "O.OnDestroy", "N.Awake", "N.OnEnable", "D.Awake",
                                     "D.OnEnable", "E.Awake", "E.OnEnable", "loaded Second"));
    for (const char* name : {"MadeInDisable", "MadeInDestroy"}) {
        GameObject* made = Engine::Find(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->scene().name(), "Second");
    }
    journal.clear();
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("N.Start", "D.Start", "E.Start", "N.Update", "D.Update", "E.Update",
                                     "N.LateUpdate", "D.LateUpdate", "E.LateUpdate"));
    journal.clear();
    engine.reset();
    EXPECT_THAT(journal, testing::IsSupersetOf({"D.OnDestroy", "E.OnDestroy"}));
}

Routine WaitThenNote(std::vector<std::string>& fired, float seconds, bool realtime) {
    if (realtime)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    fired.push_back(std::string(realtime ? "real wait" : "wait") + " in frame " +
                    std::to_string(Time::FrameCount()));
}

TEST_F(EndOfFrame, SchedulesStartedByALoadAtTheEndOfAFrameCountFromTheEndOfThatFrame) {
    // Frames of 0.25 s; the load asked for after frame 1 is carried out at the end of frame 2 (time 0.5),
    // so half a second later is the start of frame 5 (time 1), and a destruction due then is carried out
    // at the end of frame 4 (which ends at 1).
    std::vector<std::string> fired;
    Scenes(nullptr, [&fired](Recorder& r) {
        r.recordUpdates = false;
        r.onAwake = [&fired](Recorder& self) {
            auto frame = [] { return " in frame " + std::to_string(Time::FrameCount()); };
            self.Invoke([&fired, frame] { fired.push_back("delayed call" + frame()); }, 0.5f);
            self.InvokeRepeating(
                [&fired, frame, &self] {
                    fired.push_back("repeating call" + frame());
                    self.CancelInvoke();
                },
                0.5f, 10.0f);
            Recorder* doomed = Record(*GameObject::Create("Doomed"), *self.journal, "X");
            doomed->onDestroy = [&fired, frame](Recorder&) { fired.push_back("timed destroy" + frame()); };
            Engine::Destroy(&doomed->gameObject(), 0.5f);
            self.StartRoutine(WaitThenNote(fired, 0.5f, false));
            self.StartRoutine(WaitThenNote(fired, 0.5f, true));
        };
    });
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Frames(1, 0.25f);
    engine->LoadScene(1);
    Frames(4, 0.25f);
    EXPECT_THAT(fired, testing::UnorderedElementsAre("timed destroy in frame 4", "wait in frame 5",
                                                     "real wait in frame 5", "delayed call in frame 5",
                                                     "repeating call in frame 5"));
}

} // namespace
