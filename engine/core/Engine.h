#pragma once
// The engine: the scenes and their objects, the frame loop, destruction, look-ups, routines, delayed
// calls and the completion point of asynchronous operations. One engine is current at a time; the
// static functions act on it.
//
// Frame phases, in order (Step):
//    1. clock: frame number + 1, unscaled and scaled frame time
//    2. fixed steps: per step, FixedUpdate of started components, then the FixedStep hooks (physics)
//    3. Input hooks: input sampling, pointer and interface events
//    4. Start of components due to start
//    5. Update
//    6. routines whose wait is over
//    7. delayed and repeating calls
//    8. Tweens hooks (the value-animation library)
//    9. completions of asynchronous operations, posted from any thread
//   10. Animation hooks
//   11. LateUpdate
//   12. Layout hooks, then Render hooks
//   13. end of frame: destructions asked for this frame are carried out (OnDisable for all, then
//       OnDestroy for all, then the objects read as absent), then pending unloads and a pending scene
//       load take effect, then the destructions these asked for (in an OnDestroy of the old scene, an
//       Awake or OnEnable of the new one) are carried out too; then the FrameEnd hooks.
// A load asked for during a frame replaces the first one asked for in the same frame; one asked for
// during step 13 takes effect at the end of the next frame. From step 13 until the next frame begins,
// GameTimeNow reads the end of the frame.
//
// The objects, their hierarchy and the lifecycle flags belong to the lifecycle scheduler
// (LifecycleScheduler.h); the engine runs its phases in this order and owns scene loading, hooks,
// routines, delayed calls, the queue of posted calls and services.
//
// Everything of a run belongs to its engine: the type registry in use, the clock, the posted calls
// and every service (Service<T>), so a new engine is a fresh world.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/LifecycleScheduler.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSource.h"
#include "engine/core/TypeInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine {
public:
    /// Points of the frame where a module runs its own work (see the frame phases above). A module
    /// (physics, animation, navigation...) adds its hook once, at start-up, and needs nothing else of
    /// the engine's inside.
    enum class Hook { FixedStep, Input, Tweens, Animation, Layout, Render, FrameEnd };
    using HookId = int;

    /// An engine with a registry of its own, holding the core types only.
    Engine();
    /// An engine whose objects are typed from `types`, which must outlive it (the registry a run
    /// shares between its content loader and its engine).
    explicit Engine(TypeRegistry& types);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current engine; it must exist.
    static Engine& Current();
    static Engine* TryCurrent();

    // ---- frame loop
    /// Runs one frame of `unscaledDelta` seconds.
    void Step(float unscaledDelta);
    /// Runs `frames` frames of `frameTime` seconds each.
    void RunFrames(int frames, float frameTime);
    /// Adds `call` at phase `hook` of every frame, after the hooks added before it; a fault in it is
    /// logged and the frame goes on. Hooks added or removed during a phase take effect from the next one.
    HookId AddHook(Hook hook, std::function<void()> call);
    void RemoveHook(HookId id);
    /// Scaled game time (seconds) that schedules started now count from: the frame's start during a
    /// frame, its end between frames (at the end-of-frame point, where scene loads take effect, and
    /// before the first frame). Delays, repeating calls, timed destructions and waits read it, so one
    /// started by a scene load at the end of a frame is not a frame early.
    double GameTimeNow() const;
    /// The same on the unscaled clock.
    double UnscaledTimeNow() const;

    // ---- objects
    /// A new active object at the top level of the active scene, or of the scene being built.
    GameObject* CreateGameObject(std::string name);
    /// Destroys a game object (with everything below it) or removes a component, at the end of the
    /// frame. Destroying twice is harmless. A transform cannot be removed on its own. Asked for while a
    /// scene load is carried out at the end of a frame, it is carried out at the end of that frame.
    static void Destroy(Object* object);
    /// The same, `delay` seconds of scaled game time later.
    static void Destroy(Object* object, float delay);
    /// Destroys or removes at once, with OnDisable and OnDestroy (see Component.h for a component
    /// removing itself, or destroying its object, from inside its own Awake or OnEnable).
    static void DestroyImmediate(Object* object);
    /// Destroys every object below `parent` (inactive ones included) at the end of the frame; the parent
    /// stays. Until then the children still count as children.
    static void DestroyChildren(Transform& parent);
    /// Keeps the root object of `object` alive across scene loads: it moves to the scene of objects
    /// that survive scene loads.
    static void DontDestroyOnLoad(Object* object);

    // ---- look-ups (order: scenes in load order, the surviving-objects scene last, hierarchy
    //      pre-order within a scene; objects active in the hierarchy only, unless includeInactive)
    template <class T>
    static T* FindFirstObjectByType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsByType(bool includeInactive = false);
    static Object* FindFirstObjectOfType(const TypeInfo& type, bool includeInactive);
    /// The first active object named `name`; a name with "/" is a path from a root object.
    static GameObject* Find(std::string_view name);
    /// Visits every object in look-up order until `visit` returns false.
    static void ForEachGameObject(bool includeInactive, const std::function<bool(GameObject&)>& visit);

    // ---- scenes
    /// Asks for a load by build index or content key; it takes effect at the end of the frame (or at
    /// once before the first frame, when LoadFirstScene is used).
    AsyncOperation LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation LoadScene(const std::string& key, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads a scene now, outside any frame; for start-up and tests. Returns false when it failed.
    bool LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadSceneNow(const std::string& key, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads a loaded scene at the end of the frame.
    AsyncOperation UnloadScene(const Scene& scene);
    Scene ActiveScene() const;
    void SetActiveScene(const Scene& scene);
    /// The loaded scene with this build index; an invalid scene when none is loaded.
    Scene SceneByBuildIndex(int buildIndex) const;
    /// Loaded scenes in load order, the surviving-objects scene last.
    std::vector<Scene> LoadedScenes() const;
    /// Creates an empty loaded scene (tests and tools).
    Scene CreateScene(std::string name);
    /// Where scenes come from; not owned, may be null.
    void SetSceneSource(engine::SceneSource* source) { sceneSource_ = source; }
    engine::SceneSource* SceneSource() const { return sceneSource_; }
    /// Raised when a scene has been built and the scenes it replaces are gone, just before its objects
    /// wake; for every load of every kind.
    Event<Scene, LoadSceneMode> sceneWaking;
    /// Raised after a scene's objects have woken and been enabled, for every load of every kind.
    Event<Scene, LoadSceneMode> sceneLoaded;
    /// Raised after a scene has been unloaded.
    Event<Scene> sceneUnloaded;

    // ---- building content (used by the content loader)
    /// While a build is open, created objects and added components get no callbacks.
    void BeginBuild();
    /// Closes the build and wakes `roots` and everything below them that is active (Awake and OnEnable,
    /// in hierarchy pre-order).
    void EndBuild(const std::vector<GameObject*>& roots);
    /// Destroys objects made by a build that failed, without any callback.
    void DiscardBuild(const std::vector<GameObject*>& roots);
    bool IsBuilding() const { return lifecycle_.IsBuilding(); }

    // ---- asynchronous completions
    /// Queues `call` for the completion point of the current engine's frame; safe from any thread.
    /// Each engine has its own queue: calls still queued when it ends are dropped, never run by the
    /// next engine, and a call posted while no engine is current is dropped.
    static void Post(std::function<void()> call);

    // ---- application events, from the driver
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    /// The registry this engine types its objects from (TypeOf<T>, AddComponent<T>).
    TypeRegistry& Types() { return *types_; }
    const TypeRegistry& Types() const { return *types_; }

    RoutineScheduler& Routines() { return routines_; }
    InvokeScheduler& Invokes() { return invokes_; }
    /// The owner of the objects, the scenes' top-level lists and the lifecycle flags; game objects,
    /// components and transforms report their changes to it.
    LifecycleScheduler& Lifecycle() { return lifecycle_; }
    /// A hidden behaviour on a hidden object that survives scene loads, to run routines that belong to
    /// no component.
    Behaviour& RoutineHost();

    /// The engine's one instance of module service T (a tween runner, an input state...), made on
    /// first use and destroyed with the engine, after its objects.
    template <class T>
    T& Service();

    /// Number of objects not yet destroyed, for tests.
    size_t GameObjectCount() const { return lifecycle_.GameObjectCount(); }

private:
    explicit Engine(TypeRegistry* types);

    using SceneData = LifecycleScheduler::SceneData;
    struct PendingLoad {
        SceneRequest request;
        LoadSceneMode mode;
        AsyncOperation operation;
    };
    struct HookEntry {
        HookId id;
        Hook hook;
        std::function<void()> call;
    };

    SceneData* ActiveSceneData() const;
    void ProcessEndOfFrame();
    bool ExecuteLoad(const SceneRequest& request, LoadSceneMode mode, AsyncOperation op);
    void UnloadNow(SceneData& scene);
    void RunHooks(Hook hook);
    void DrainPosted();

    // The registry goes last: every object typed from it goes before.
    std::unique_ptr<TypeRegistry> ownTypes_;
    TypeRegistry* types_;
    // Declared before the scheduler, which holds a reference to it and goes first.
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    LifecycleScheduler lifecycle_;
    engine::SceneSource* sceneSource_ = nullptr;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::pair<uint32_t, AsyncOperation>> pendingUnloads_;
    std::vector<HookEntry> hooks_;
    HookId nextHookId_ = 1;
    bool betweenFrames_ = true;
    Ref<Behaviour> routineHost_;
    std::vector<std::function<void()>> posted_; // guarded by the posting lock (Engine.cpp)
    std::vector<std::pair<const void*, std::shared_ptr<void>>> services_;
};

template <class T>
T& Engine::Service() {
    static const char key = 0;
    for (auto& [k, v] : services_)
        if (k == &key)
            return *static_cast<T*>(v.get());
    auto made = std::make_shared<T>();
    T& ref = *made;
    services_.emplace_back(&key, std::move(made));
    return ref;
}

template <class T>
T* Engine::FindFirstObjectByType(bool includeInactive) {
    T* found = nullptr;
    ForEachGameObject(includeInactive, [&](GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsByType(bool includeInactive) {
    std::vector<T*> out;
    ForEachGameObject(includeInactive, [&](GameObject& go) {
        for (T* t : go.GetComponents<T>())
            out.push_back(t);
        return true;
    });
    return out;
}

} // namespace engine
