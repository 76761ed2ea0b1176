// The game's singleton managers: the first copy holds, a later one removes itself, and a manager whose
// object went with its scene is absent, so the next copy takes over.

#include "game/Scripts/Managers/AnalyticsManager.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/MusicManager.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/Scripts/Managers/UIManager.h"
#include "game/Scripts/Notifications/NotificationsManager.h"
#include "game/UserManager.h"
#include "tests/game/GameTest.h"

#include <functional>

using namespace engine;

namespace {

// Runs one script over seven managers that each register themselves in a static `instance`. A
// table row supplies the type-specific calls and the two traits in which the managers differ.
class Singletons : public testing_support::GameTest {
protected:
    // Statics outlive the test object, so each `instance` is cleared by hand. This body runs
    // before the base fixture is taken down, and the next test then starts with no manager
    // registered.
    ~Singletons() override {
        Tovik::UI::UIManager::instance = nullptr;
        Tovik::Managers::OnSceneLoadedState::instance = nullptr;
        Tovik::GlobalSettings::instance = nullptr;
        Tovik::User::UserManager::instance = nullptr;
        AnalyticsManager::instance = nullptr;
        NotificationsManager::instance = nullptr;
        MusicManager::instance = nullptr;
    }
};

// Gives AddComponent<T> one signature for all manager types, so that a table row can hold it; the
// new component comes back as its base class.
template <class T>
Component* Add(GameObject* go) {
    return go->AddComponent<T>();
}
// Reads the static through its handle, so that a destroyed manager reads as null and not as a
// stale address.
template <class T>
Object* Instance() {
    return T::instance.Get();
}

TEST_F(Singletons, TheFirstCopyHoldsALaterOneRemovesItselfAndADestroyedOneIsAbsent) {
    struct Case {
        const char* name;
        std::function<Component*(GameObject*)> add;
        std::function<Object*()> instance;
        // True if a later copy takes its whole game object with it, false if only the component
        // goes and the object stays.
        bool removesObject;
        // True if the first copy moves its object to the DontDestroyOnLoad scene.
        bool keptForTheRun;
    };
    const Case cases[] = {
        {"UIManager", Add<Tovik::UI::UIManager>, Instance<Tovik::UI::UIManager>, false, false},
        {"OnSceneLoadedState", Add<Tovik::Managers::OnSceneLoadedState>,
         Instance<Tovik::Managers::OnSceneLoadedState>, false, true},
        {"GlobalSettings", Add<Tovik::GlobalSettings>, Instance<Tovik::GlobalSettings>, false, true},
        {"UserManager", Add<Tovik::User::UserManager>, Instance<Tovik::User::UserManager>, false, true},
        {"AnalyticsManager", Add<AnalyticsManager>, Instance<AnalyticsManager>, false, true},
        {"NotificationsManager", Add<NotificationsManager>, Instance<NotificationsManager>, true, false},
        {"MusicManager", Add<MusicManager>, Instance<MusicManager>, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* first = GameObject::Create(std::string(c.name) + " 1");
        Component* held = c.add(first);
        EXPECT_EQ(c.instance(), held);
        EXPECT_EQ(first->scene().name() == "DontDestroyOnLoad", c.keptForTheRun);

        GameObject* second = GameObject::Create(std::string(c.name) + " 2");
        // The handle is taken before the add: for NotificationsManager and MusicManager the object
        // is gone when the add returns, and `second` must not be followed any more.
        Ref<GameObject> secondHandle = second;
        c.add(second);
        EXPECT_EQ(c.instance(), held);
        if (c.removesObject)
            EXPECT_FALSE(secondHandle);
        else
            EXPECT_TRUE(secondHandle && second->GetComponents<Component>().size() == 1u); // its transform

        Engine::DestroyImmediate(first); // gone with its scene
        EXPECT_EQ(c.instance(), nullptr);
        GameObject* third = GameObject::Create(std::string(c.name) + " 3");
        EXPECT_EQ(c.instance(), c.add(third));
    }
}

} // namespace
