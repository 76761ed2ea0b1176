/*
 * Checks how events run, change and drop their listeners. Calls bound by content go through a
 * registered type and a target id, while code listeners are plain callables or member functions;
 * both kinds write to one list, so its order shows the order of the calls. The remaining tests
 * cover changes made during a raise, listeners that throw, destroyed owners and the lifetime of
 * connections.
 */
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class Screen : public Behaviour {
public:
    // Static because components are created by the engine and get no reference to the fixture.
    // Each fixture points it at its own list, so Show and Open may run only while a fixture is
    // alive.
    static inline std::vector<std::string>* calls = nullptr;
    void Show() { calls->push_back("content Show on " + gameObject().name()); }
    void Open(std::string name) { calls->push_back("content Open " + name); }
    static void Register(TypeRegistry& r) {
        r.Component<Screen>("TestScreen").Method("Show", &Screen::Show).Method("Open", &Screen::Open);
    }
};

class Events : public testing_support::EngineTest {
protected:
    Events() {
        Screen::Register(types);
        Screen::calls = &calls;
    }
    // Builds by hand a call as content would bind it. The target is kept as an id, not a pointer,
    // and the method is looked up in the registered type, so Screen::Register must have run. With
    // no constant the mode is NoArgument; Value("map") gives Constant with one entry.
    PersistentCall Bound(Screen* target, const char* method, Value constant = {}) {
        PersistentCall c;
        c.target = target->Id();
        c.method = TypeOf<Screen>()->FindMethod(method);
        c.mode = constant.IsNone() ? PersistentCall::Mode::NoArgument : PersistentCall::Mode::Constant;
        if (!constant.IsNone())
            c.constants.push_back(std::move(constant));
        return c;
    }
    std::vector<std::string> calls;
};

TEST_F(Events, ContentBoundCallsRunFirstThenCodeListenersInTheOrderAdded) {
    Screen* screen = GameObject::Create("Menu")->AddComponent<Screen>();
    Event<> onClick;
    onClick.AddListener([&] { calls.push_back("code 1"); });
    onClick.AddPersistentCall(Bound(screen, "Show"));
    onClick.AddListener([&] { calls.push_back("code 2"); });
    onClick.AddPersistentCall(Bound(screen, "Open", Value("map")));
    onClick.Invoke();
    EXPECT_THAT(calls, ElementsAre("content Show on Menu", "content Open map", "code 1", "code 2"));
}

TEST_F(Events, RemoveAllListenersKeepsTheContentBoundCalls) {
    Screen* screen = GameObject::Create("Menu")->AddComponent<Screen>();
    Event<> onClick;
    onClick.AddPersistentCall(Bound(screen, "Show"));
    onClick.AddListener([&] { calls.push_back("code"); });
    onClick.RemoveAllListeners();
    onClick.Invoke();
    EXPECT_THAT(calls, ElementsAre("content Show on Menu"));
}

// The first raise still runs "second", though "first" has just removed it, and does not run
// "added". The second raise runs only "added", since the removal has taken effect by then.
TEST_F(Events, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Event<> onFinished;
    ListenerId second = 0;
    onFinished.AddListener([&] {
        calls.push_back("first");
        onFinished.RemoveAllListeners();
        onFinished.AddListener([&] { calls.push_back("added"); });
    });
    second = onFinished.AddListener([&] { calls.push_back("second"); });
    (void)second;
    onFinished.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    onFinished.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "second", "added"));
}

TEST_F(Events, TheSameListenerAddedTwiceRunsTwiceAndMemberListenersRemoveByName) {
    // Declared locally and never registered: code listeners on a component need no entry in the
    // type registry.
    struct Counter : Behaviour {
        int hits = 0;
        void Hit(float) { ++hits; }
    };
    Counter* c = GameObject::Create("C")->AddComponent<Counter>();
    Event<float> onNoteHit;
    onNoteHit.AddListener(c, &Counter::Hit);
    onNoteHit.AddListener(c, &Counter::Hit);
    onNoteHit.Invoke(1);
    EXPECT_EQ(c->hits, 2);
    // One removal takes away one of the two equal entries, so the next raise adds a single hit: 2
    // becomes 3.
    onNoteHit.RemoveListener(c, &Counter::Hit);
    onNoteHit.Invoke(1);
    EXPECT_EQ(c->hits, 3);
}

// The bound call on the destroyed object is skipped without stopping the one on Kept. The
// exception stays inside Invoke, which logs it as an error and goes on to the next listener.
TEST_F(Events, ListenersOfDestroyedObjectsAreSkippedAndAFaultDoesNotStopTheOthers) {
    Screen* gone = GameObject::Create("Gone")->AddComponent<Screen>();
    Screen* kept = GameObject::Create("Kept")->AddComponent<Screen>();
    Event<> onClick;
    onClick.AddPersistentCall(Bound(gone, "Show"));
    onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    onClick.AddPersistentCall(Bound(kept, "Show"));
    onClick.AddListener([&] { calls.push_back("after the fault"); });
    Engine::DestroyImmediate(&gone->gameObject());
    onClick.Invoke();
    EXPECT_THAT(calls, ElementsAre("content Show on Kept", "after the fault"));
    EXPECT_TRUE(log.Contains("listener broke", LogLevel::Error));
}

TEST_F(Events, ADynamicCallReceivesTheEventsOwnArgument) {
    Screen* screen = GameObject::Create("Login")->AddComponent<Screen>();
    Event<std::string> onValueChanged;
    // Bound without a constant, then switched to EventArgument, so Open receives the string given
    // to Invoke.
    PersistentCall c = Bound(screen, "Open");
    c.mode = PersistentCall::Mode::EventArgument;
    onValueChanged.AddPersistentCall(c);
    onValueChanged.Invoke("typed");
    EXPECT_THAT(calls, ElementsAre("content Open typed"));
}

TEST_F(Events, ListenersOfDestroyedOwnersAreRemovedNotKept) {
    Event<> onTick;
    for (int i = 0; i < 1000; ++i) {
        Screen* probe = GameObject::Create("Probe")->AddComponent<Screen>();
        onTick.AddListener(probe, &Screen::Show);
        // Destroy only asks for the destruction; the frame run after the loop carries out all
        // 1000.
        Engine::Destroy(&probe->gameObject());
    }
    Frames(1);
    // The event has not been raised since the owners went, so clearing out their listeners must
    // not depend on a raise.
    EXPECT_EQ(onTick.ListenerCount(), 0u);
    Screen* kept = GameObject::Create("Kept")->AddComponent<Screen>();
    onTick.AddListener(kept, &Screen::Show);
    onTick.Invoke();
    EXPECT_THAT(calls, ElementsAre("content Show on Kept"));
    EXPECT_EQ(onTick.ListenerCount(), 1u);
}

TEST_F(Events, AScopedConnectionEndsWhenItGoesOrItsOwnerIsDestroyed) {
    Event<int> onScore;
    std::vector<std::string> heard;
    {
        // Lives only to the end of this block, so it hears 1 but not 2.
        Connection scoped = onScore.Connect([&](int v) { heard.push_back("scoped " + std::to_string(v)); });
        onScore.Invoke(1);
    }
    Screen* owner = GameObject::Create("Owner")->AddComponent<Screen>();
    Connection owned = onScore.Connect([&](int v) { heard.push_back("owned " + std::to_string(v)); }, owner);
    Connection moved = onScore.Connect([&](int v) { heard.push_back("moved " + std::to_string(v)); });
    // The move hands the connection over: the listener still hears 2, and disconnecting through
    // taker ends it even though moved is still in scope.
    Connection taker = std::move(moved);
    onScore.Invoke(2);
    // Destroying the owner ends the owned connection without a Disconnect, so nobody is left to
    // hear 3.
    Engine::DestroyImmediate(&owner->gameObject());
    taker.Disconnect();
    taker.Disconnect(); // harmless twice
    onScore.Invoke(3);
    EXPECT_THAT(heard, ElementsAre("scoped 1", "owned 2", "moved 2"));
    EXPECT_EQ(onScore.ListenerCount(), 0u);
    {
        auto shortLived = std::make_unique<Event<>>();
        // Reuses the variable whose first connection has already ended, now for an event that dies
        // at the end of the block. The connection must then report itself as not connected, and
        // its own destructor runs later still.
        owned = shortLived->Connect([] {});
    } // the event goes first; the connection outlives it safely
    EXPECT_FALSE(owned.IsConnected());
}

} // namespace
