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
//       OnDestroy for all, then the objects read as absent), then a pending scene load takes effect.
// A load asked for during a frame replaces the first one asked for in the same frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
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
    enum class Hook { FixedStep, Input, Tweens, Animation, Layout, Render, FrameEnd };
    using HookId = int;

    Engine();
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
    HookId AddHook(Hook hook, std::function<void()> call);
    void RemoveHook(HookId id);

    // ---- objects
    /// A new active object at the top level of the active scene, or of the scene being built.
    GameObject* CreateGameObject(std::string name);
    /// Destroys a game object (with everything below it) or removes a component, at the end of the
    /// frame. Destroying twice is harmless. A transform cannot be removed on its own.
    static void Destroy(Object* object);
    /// The same, `delay` seconds of scaled game time later.
    static void Destroy(Object* object, float delay);
    /// Destroys or removes at once, with OnDisable and OnDestroy (none for a component removing itself
    /// from inside its own Awake or OnEnable).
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
    void SetSceneSource(SceneSource* source) { sceneSource_ = source; }
    SceneSource* sceneSource() const { return sceneSource_; }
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
    bool IsBuilding() const { return buildDepth_ > 0; }

    // ---- asynchronous completions
    /// Queues `call` for the completion point of the frame; safe from any thread.
    static void Post(std::function<void()> call);

    // ---- application events, from the driver
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }
    /// A hidden behaviour on a hidden object that survives scene loads, to run routines that belong to
    /// no component.
    Behaviour& RoutineHost();

    /// The engine's one instance of module service T (a tween runner, an input state...), made on
    /// first use and destroyed with the engine, after its objects.
    template <class T>
    T& Service();

    /// Number of objects not yet destroyed, for tests.
    size_t GameObjectCount() const { return objects_.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Scene;

    struct SceneData {
        uint32_t handle = 0;
        std::string name;
        std::string key;
        int buildIndex = -1;
        bool loaded = false;
        bool persistent = false;
        std::vector<GameObject*> roots;
    };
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

    SceneData* FindScene(uint32_t handle) const;
    SceneData& PersistentScene();
    SceneData* ActiveSceneData() const;

    // lifecycle machinery
    void RegisterObject(GameObject* go, SceneData& scene, Transform* parent);
    void AttachComponent(GameObject& go, Component& c);
    void Wake(GameObject& root);
    static void MarkActive(GameObject& root, std::vector<GameObject*>& order);
    void WakeMarked(const std::vector<GameObject*>& order);
    void WakeComponent(Component& c);
    void Activate(GameObject& go);
    void Deactivate(GameObject& go);
    void SetComponentEnabled(Component& c, bool enabled);
    void Reparent(Transform& child, Transform* parent);
    void MoveToScene(GameObject& go, uint32_t sceneHandle);
    void RequestDestroy(Object* object);
    void DestroyNow(std::vector<GameObject*> objects, std::vector<Component*> components);
    void RemoveComponentNow(Component& c);
    void FreeObject(GameObject& go);
    void ProcessEndOfFrame();
    bool ExecuteLoad(const SceneRequest& request, LoadSceneMode mode, AsyncOperation op);
    void UnloadNow(SceneData& scene);
    void RunHooks(Hook hook);
    void RebuildOrder();
    void DrainPosted();
    void RunStarts();
    void SendToEnabled(const char* what, const std::function<void(Component&)>& call);
    template <class Call>
    void RunCallbacks(std::vector<Component*>& list, const char* what, Call call);
    static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    static void SendMessageTo(GameObject& go, std::string_view method);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<SceneData>> scenes_; // load order; the persistent scene is kept apart
    std::unique_ptr<SceneData> persistent_;
    uint32_t activeScene_ = 0;
    uint32_t nextSceneHandle_ = 1;
    SceneSource* sceneSource_ = nullptr;

    std::vector<ObjectId> startQueue_;
    std::vector<Component*> updateList_, lateUpdateList_, fixedList_;
    bool orderDirty_ = true;

    std::vector<ObjectId> pendingDestroy_;
    struct TimedDestroy {
        ObjectId id;
        double due;
    };
    std::vector<TimedDestroy> timedDestroy_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::pair<uint32_t, AsyncOperation>> pendingUnloads_;

    std::vector<HookEntry> hooks_;
    HookId nextHookId_ = 1;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    int buildDepth_ = 0;
    uint32_t buildScene_ = 0;
    bool inFrame_ = false;
    bool shuttingDown_ = false;
    Ref<Behaviour> routineHost_;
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
