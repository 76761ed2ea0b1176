/*
 * Runs the game frame by frame and carries scene loads through. Step advances the clock, then
 * takes fixed steps, hooks, component callbacks, routines, delayed calls and posted calls in a
 * fixed order, and leaves destructions, unloads and loads to ProcessEndOfFrame. Destroy, LoadScene
 * and UnloadScene therefore only record a request, while DestroyImmediate and LoadSceneNow act at
 * once; both ways of loading end in ExecuteLoad. Other threads hand work over through Post, and
 * DrainPosted runs it inside the frame.
 */
#include "engine/core/Engine.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cassert>
#include <atomic>
#include <mutex>

namespace engine {
namespace {

// Read and written without a lock, so it belongs to the main thread. Post, which other threads
// call, goes through gPostQueue instead.
Engine* gCurrent = nullptr;

// Guards every engine's queue of posted calls and which queue is the current engine's, so that a
// call posted from a transfer thread while an engine ends is either in that engine's queue (and
// dropped with it) or dropped, never queued for the next engine.
std::mutex gPostMutex;
// Points at the current engine's posted_, or is null when calls are to be dropped.
std::vector<std::function<void()>>* gPostQueue = nullptr;
// Set once a call is queued, cleared when the queue is taken: a frame with nothing posted (most of
// them) does not take the lock that transfer threads post under.
std::atomic<bool> gPostPending{false};

// Overrides no callback, so the per-frame phases have nothing to call on the host.
class RoutineHostBehaviour final : public Behaviour {};

// Rounds of destructions and loads the end of a frame carries out before it stops (a load whose
// objects destroy themselves, whose OnDestroy loads again...).
constexpr int kMaxEndOfFrameRounds = 64;

} // namespace

// ---------------------------------------------------------------------------------------------------
// Construction and the frame loop

Engine::Engine() : Engine(nullptr) {}

Engine::Engine(TypeRegistry& types) : Engine(&types) {}

// A null `types` means the engine makes its own registry. types_ may read ownTypes_ here because
// members are initialised in declaration order, and ownTypes_ is declared first; the same holds
// for routines_, which lifecycle_ takes by reference.
Engine::Engine(TypeRegistry* types)
    : ownTypes_(types ? nullptr : std::make_unique<TypeRegistry>()), types_(types ? types : ownTypes_.get()),
      lifecycle_(routines_, *types_) {
    if (gCurrent)
        Log::Error("A second engine was created while another is current; the new one takes over.");
    gCurrent = this;
    Service<Time::Clock>(); // first, so that it goes last
    std::lock_guard lock(gPostMutex);
    gPostQueue = &posted_;
}

Engine::~Engine() {
    // Objects go first, while this engine still has its schedulers and services, so that an
    // OnDisable or OnDestroy can use them.
    lifecycle_.DestroyAll();
    routines_.Clear();
    invokes_.Clear();
    lifecycle_.Clear();
    // Services go last, newest first, so that one made while others shut down still finds them.
    while (!services_.empty())
        services_.pop_back();
    // A newer engine may have taken over in the meantime; its pointer must survive the end of this
    // one. The queue pointer below is checked for the same reason.
    if (gCurrent == this)
        gCurrent = nullptr;
    // Declared outside the locked block so that the dropped calls are destroyed after the lock is
    // released. A destructor of something they captured may call Post, which would otherwise lock
    // the same mutex twice.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(gPostMutex);
        if (gPostQueue == &posted_)
            gPostQueue = nullptr;
        dropped.swap(posted_);
    }
}

Engine& Engine::Current() {
    assert(gCurrent && "no engine is current");
    return *gCurrent;
}

Engine* Engine::TryCurrent() {
    return gCurrent;
}

void Engine::RunFrames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i)
        Step(frameTime);
}

Engine::HookId Engine::AddHook(Hook hook, std::function<void()> call) {
    // Ids count up from 1 and are not reused, so removing a hook twice cannot hit a later one.
    HookId id = nextHookId_++;
    hooks_.push_back({id, hook, std::move(call)});
    return id;
}

void Engine::RemoveHook(HookId id) {
    std::erase_if(hooks_, [id](const HookEntry& h) { return h.id == id; });
}

void Engine::RunHooks(Hook hook) {
    // Hooks may add or remove hooks; a copy keeps the walk valid.
    auto hooks = hooks_;
    for (auto& h : hooks)
        if (h.hook == hook)
            Guarded("Engine hook", nullptr, [&] { h.call(); });
}

// During a frame that starts at 2.0 s and lasts 0.5 s this reads 2.0; from the end-of-frame point
// on it reads 2.5. A call delayed by 1 s from a scene load there is due at 3.5, not 3.0.
double Engine::GameTimeNow() const {
    return Time::GameTimeAsDouble() + (betweenFrames_ ? Time::DeltaTime() : 0.0);
}

double Engine::UnscaledTimeNow() const {
    return Time::UnscaledTimeAsDouble() + (betweenFrames_ ? Time::UnscaledDeltaTime() : 0.0);
}

void Engine::Step(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    // Cleared only after the clock has moved on: the new frame's time then stands by itself, and
    // adding the frame's length would count it twice.
    betweenFrames_ = false;

    while (Time::NextFixedStep()) {
        lifecycle_.RunFixedUpdate();
        RunHooks(Hook::FixedStep);
    }

    RunHooks(Hook::Input);
    lifecycle_.RunStarts();
    lifecycle_.RunUpdate();
    routines_.ResumeDue();
    invokes_.RunDue();
    RunHooks(Hook::Tweens);
    DrainPosted();
    RunHooks(Hook::Animation);
    lifecycle_.RunLateUpdate();
    RunHooks(Hook::Layout);
    RunHooks(Hook::Render);

    // Set before the end-of-frame work, whose destruction cut-off and whose newly woken objects
    // both read GameTimeNow. It stays set through the FrameEnd hooks until the next Step.
    betweenFrames_ = true;
    ProcessEndOfFrame();
    RunHooks(Hook::FrameEnd);
}

void Engine::ProcessEndOfFrame() {
    // Scaled time at the end of this frame, with a margin for the sum of frame times.
    lifecycle_.CarryOutDestructions(GameTimeNow() + 1e-9);
    if (!pendingUnloads_.empty()) {
        // The list is taken out before the walk because the OnDestroy callbacks and event
        // listeners it sets off may call UnloadScene, which appends to pendingUnloads_. Such a
        // request waits for the next frame.
        auto unloads = std::move(pendingUnloads_);
        pendingUnloads_.clear();
        for (auto& [handle, op] : unloads) {
            // The scene is looked up again since it may have gone after the request. When one
            // scene is asked to unload twice in a frame, the first operation succeeds and the
            // second fails.
            if (SceneData* s = lifecycle_.FindScene(handle); s && !s->persistent) {
                UnloadNow(*s);
                op.Complete(true);
            } else {
                op.Complete(false, "the scene is not loaded");
            }
        }
    }
    if (!pendingLoads_.empty()) {
        auto loads = std::move(pendingLoads_);
        pendingLoads_.clear();
        for (auto& load : loads)
            ExecuteLoad(load.request, load.mode, load.operation);
    }
    // Destructions asked for by the unloads and loads (in an OnDestroy of the old scene, in an Awake
    // or OnEnable of the new one) belong to this frame too. Loads asked for by them wait for the next.
    lifecycle_.CarryOutDestructions(GameTimeNow() + 1e-9);
    lifecycle_.ReleaseDestroyed();
}

void Engine::Post(std::function<void()> call) {
    std::lock_guard lock(gPostMutex);
    if (gPostQueue) {
        gPostQueue->push_back(std::move(call));
        // Set under the lock, after the push, so that DrainPosted cannot clear the flag while a
        // call it has not taken is in the queue.
        gPostPending.store(true, std::memory_order_release);
    }
}

void Engine::DrainPosted() {
    // A call posted just after this check is not lost: the flag stays set and the next frame takes
    // it.
    if (!gPostPending.load(std::memory_order_acquire))
        return;
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(gPostMutex);
        // Swapping lets the calls run without the lock, so they may call Post themselves. What
        // they post lands in the emptied queue and runs in the next frame.
        calls.swap(posted_);
        gPostPending.store(false, std::memory_order_relaxed);
    }
    for (auto& call : calls)
        Guarded("Completion", nullptr, [&] { call(); });
}

// ---------------------------------------------------------------------------------------------------
// Scenes

Engine::SceneData* Engine::ActiveSceneData() const {
    return lifecycle_.FindScene(lifecycle_.ActiveSceneHandle());
}

Scene Engine::ActiveScene() const {
    SceneData* s = ActiveSceneData();
    return s ? LifecycleScheduler::HandleOf(*s) : Scene();
}

void Engine::SetActiveScene(const Scene& scene) {
    // An unknown handle leaves the active scene as it is. The persistent scene is refused, so new
    // objects do not end up surviving scene loads by default.
    if (SceneData* s = lifecycle_.FindScene(scene.handle()); s && !s->persistent)
        lifecycle_.SetActiveSceneHandle(s->handle);
}

Scene Engine::SceneByBuildIndex(int buildIndex) const {
    // Scenes loaded by key or made by CreateScene carry index -1; the test for a non-negative
    // index keeps a look-up of -1 from matching one of them.
    for (auto& s : lifecycle_.Scenes())
        if (s->buildIndex == buildIndex && buildIndex >= 0)
            return LifecycleScheduler::HandleOf(*s);
    SceneData none;
    none.buildIndex = buildIndex;
    return LifecycleScheduler::HandleOf(none);
}

std::vector<Scene> Engine::LoadedScenes() const {
    std::vector<Scene> out;
    // A scene still being built or woken has its loaded flag unset and is left out. The persistent
    // scene is added separately, which puts it last.
    for (auto& s : lifecycle_.Scenes())
        if (s->loaded)
            out.push_back(LifecycleScheduler::HandleOf(*s));
    if (SceneData* p = lifecycle_.Persistent())
        out.push_back(LifecycleScheduler::HandleOf(*p));
    return out;
}

Scene Engine::CreateScene(std::string name) {
    SceneData& s = lifecycle_.AddScene(std::move(name), "", -1, true);
    if (!ActiveSceneData())
        lifecycle_.SetActiveSceneHandle(s.handle);
    return LifecycleScheduler::HandleOf(s);
}

AsyncOperation Engine::LoadScene(int buildIndex, LoadSceneMode mode) {
    SceneRequest request;
    request.buildIndex = buildIndex;
    AsyncOperation op = AsyncOperation::Create();
    // Only earlier Single requests are replaced; others stay queued in order. If 1 and 3 are asked
    // for as Single with a non-Single 2 between them, 1 fails, 2 loads, and then 3 loads and
    // removes it.
    if (mode == LoadSceneMode::Single) {
        for (auto it = pendingLoads_.begin(); it != pendingLoads_.end();)
            if (it->mode == LoadSceneMode::Single) {
                it->operation.Complete(false, "replaced by a later scene load");
                it = pendingLoads_.erase(it);
            } else {
                ++it;
            }
    }
    pendingLoads_.push_back({request, mode, op});
    return op;
}

AsyncOperation Engine::LoadScene(const std::string& key, LoadSceneMode mode) {
    // The index overload does the replacing and appends the new request last, so back() is the
    // entry that needs the key. A non-empty key takes precedence over the index; an empty one
    // leaves a request for index -1.
    AsyncOperation op = LoadScene(-1, mode);
    pendingLoads_.back().request.key = key;
    return op;
}

bool Engine::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    SceneRequest request;
    request.buildIndex = buildIndex;
    return ExecuteLoad(request, mode, AsyncOperation::Create());
}

bool Engine::LoadSceneNow(const std::string& key, LoadSceneMode mode) {
    SceneRequest request;
    request.key = key;
    return ExecuteLoad(request, mode, AsyncOperation::Create());
}

AsyncOperation Engine::UnloadScene(const Scene& scene) {
    AsyncOperation op = AsyncOperation::Create();
    SceneData* s = lifecycle_.FindScene(scene.handle());
    if (!s || s->persistent) {
        op.Complete(false, "the scene is not loaded");
        return op;
    }
    // The handle is stored rather than the pointer, because the scene may be removed before the
    // end of the frame.
    pendingUnloads_.push_back({s->handle, op});
    return op;
}

// Works in stages: resolve the name, build without callbacks, remove the old scenes for a Single
// load, wake the new objects, then announce the scene. A failure up to the build leaves the loaded
// scenes untouched.
bool Engine::ExecuteLoad(const SceneRequest& request, LoadSceneMode mode, AsyncOperation op) {
    const std::string what =
        request.key.empty() ? "build index " + std::to_string(request.buildIndex) : "\"" + request.key + "\"";
    auto fail = [&](const std::string& error) {
        Log::Error("Cannot load the scene " + what + ": " + error);
        op.Complete(false, error);
        return false;
    };
    if (!sceneSource_)
        return fail("no scene source is set");
    std::string name = request.key.empty() ? sceneSource_->BuildSceneName(request.buildIndex)
                                           : sceneSource_->SceneNameForKey(request.key);
    if (name.empty())
        return fail(request.key.empty() ? "there is no such scene in the build list"
                                        : "there is no such scene");

    // Build first, without callbacks, so that a scene that cannot be built leaves the loaded ones alone.
    SceneData* scene =
        &lifecycle_.AddScene(name, request.key, request.key.empty() ? request.buildIndex : -1, false);
    // From here on the scene is known by its handle: callbacks and listeners run below may add or
    // remove scenes, so the data is looked up again after them.
    const uint32_t handle = scene->handle;
    // Remembered so that a load made while another build is open gives that build its target scene
    // back.
    const uint32_t previousBuildScene = lifecycle_.BuildScene();
    lifecycle_.BeginBuild(handle);
    std::string error;
    // Stays false when BuildScene faults, since Guarded ends the call there; the failure branch
    // then supplies the message if `error` is still empty.
    bool ok = false;
    Guarded("Building a scene", nullptr, [&] {
        ok = sceneSource_->BuildScene(request, LifecycleScheduler::HandleOf(*scene), error);
        if (!ok && error.empty())
            error = "the scene could not be built";
    });
    if (!ok) {
        lifecycle_.SetBuildScene(previousBuildScene);
        lifecycle_.DiscardBuild(scene->roots);
        lifecycle_.RemoveScene(handle);
        return fail(error.empty() ? "the scene could not be built" : error);
    }

    if (mode == LoadSceneMode::Single) {
        // The build stays open on the new scene while the old ones go, so that an object made by their
        // OnDisable or OnDestroy joins the new scene (and wakes with it) rather than a scene that is
        // going away.
        std::vector<uint32_t> old;
        std::vector<GameObject*> roots;
        for (auto& s : lifecycle_.Scenes())
            if (s->handle != handle) {
                old.push_back(s->handle);
                roots.insert(roots.end(), s->roots.begin(), s->roots.end());
            }
        lifecycle_.DestroyNow(roots, {});
        for (uint32_t h : old) {
            SceneData* s = lifecycle_.FindScene(h);
            // Copied before the scene is removed, because the listeners are told about it
            // afterwards.
            Scene gone = LifecycleScheduler::HandleOf(*s);
            s->loaded = false;
            lifecycle_.RemoveScene(h);
            sceneUnloaded.Invoke(gone);
        }
        lifecycle_.SetActiveSceneHandle(handle);
    } else if (!ActiveSceneData()) {
        lifecycle_.SetActiveSceneHandle(handle);
    }

    scene = lifecycle_.FindScene(handle);
    // Taken after the old scenes are gone, so it includes the objects their callbacks added to
    // this scene. It is a copy because an Awake may change the scene's own list while EndBuild
    // walks this one.
    std::vector<GameObject*> roots = scene->roots;
    lifecycle_.SetBuildScene(previousBuildScene);
    sceneWaking.Invoke(LifecycleScheduler::HandleOf(*scene), mode);
    lifecycle_.EndBuild(roots);
    // An Awake or OnEnable may have unloaded this very scene, in which case the load ends as a
    // failure without sceneLoaded.
    scene = lifecycle_.FindScene(handle);
    if (!scene) {
        op.Complete(false, "the scene was unloaded while it loaded");
        return false;
    }
    scene->loaded = true;
    Scene loaded = LifecycleScheduler::HandleOf(*scene);
    sceneLoaded.Invoke(loaded, mode);
    op.Complete(true);
    return true;
}

void Engine::UnloadNow(SceneData& scene) {
    const uint32_t handle = scene.handle;
    Scene gone = LifecycleScheduler::HandleOf(scene);
    // Another scene becomes active first, so that an object made by an OnDisable or OnDestroy of this
    // one goes there rather than into the scene that is going away.
    if (lifecycle_.ActiveSceneHandle() == handle) {
        uint32_t next = 0;
        for (auto& s : lifecycle_.Scenes())
            if (s->handle != handle) {
                next = s->handle;
                break;
            }
        lifecycle_.SetActiveSceneHandle(next);
    }
    // A copy, since destroying the objects changes the scene's own list of roots.
    std::vector<GameObject*> roots = scene.roots;
    lifecycle_.DestroyNow(roots, {});
    if (SceneData* s = lifecycle_.FindScene(handle)) {
        s->loaded = false;
        // Objects made in the scene after its roots were gathered go with it.
        for (int round = 0; !s->roots.empty() && round < kMaxEndOfFrameRounds; ++round)
            lifecycle_.DestroyNow(std::vector<GameObject*>(s->roots), {});
    }
    lifecycle_.RemoveScene(handle);
    if (lifecycle_.ActiveSceneHandle() == 0 && !lifecycle_.Scenes().empty())
        lifecycle_.SetActiveSceneHandle(lifecycle_.Scenes().front()->handle);
    sceneUnloaded.Invoke(gone);
}

// ---------------------------------------------------------------------------------------------------
// Objects

GameObject* Engine::CreateGameObject(std::string name) {
    // An open build that names a scene wins, then the active scene. With neither, an "Untitled"
    // scene is created, so the object still has a scene to belong to.
    SceneData* scene = lifecycle_.IsBuilding() && lifecycle_.BuildScene()
                           ? lifecycle_.FindScene(lifecycle_.BuildScene())
                           : ActiveSceneData();
    if (!scene)
        scene = lifecycle_.FindScene(CreateScene("Untitled").handle());
    return lifecycle_.CreateGameObject(std::move(name), *scene);
}

void Engine::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object))
        go = &c->gameObject();
    if (!go || !go->IsAlive())
        return;
    LifecycleScheduler& lifecycle = Current().lifecycle_;
    // The whole hierarchy moves, not just the object given: passing a child or one of its
    // components takes its root and everything under it along.
    lifecycle.MoveRootToScene(go->transform().root().gameObject(), lifecycle.PersistentScene());
}

void Engine::Destroy(Object* object) {
    // Null, already destroyed objects and calls made with no engine are ignored, so clean-up code
    // can call this without checking first.
    if (!object || !object->IsAlive() || !TryCurrent())
        return;
    Current().lifecycle_.RequestDestroy(object);
}

void Engine::DestroyChildren(Transform& parent) {
    for (Transform* child : std::vector<Transform*>(parent.children()))
        Destroy(&child->gameObject());
}

void Engine::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive() || !TryCurrent())
        return;
    if (delay <= 0) {
        Destroy(object);
        return;
    }
    Engine& e = Current();
    // Asked for in a frame that starts at 2.0 s and lasts 0.5 s, a delay of 0.5 is due at 2.5,
    // which the cut-off at the end of that same frame reaches.
    e.lifecycle_.RequestDestroyAt(object, e.GameTimeNow() + delay);
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive() || !TryCurrent())
        return;
    Current().lifecycle_.DestroyImmediate(object);
}

// ---------------------------------------------------------------------------------------------------
// Building

void Engine::BeginBuild() {
    // Scene 0 means no particular one: objects made during this build go to the active scene.
    lifecycle_.BeginBuild(0);
}

void Engine::EndBuild(const std::vector<GameObject*>& roots) {
    lifecycle_.EndBuild(roots);
}

void Engine::DiscardBuild(const std::vector<GameObject*>& roots) {
    lifecycle_.DiscardBuild(roots);
}

// ---------------------------------------------------------------------------------------------------
// Look-ups

void Engine::ForEachGameObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    Engine* e = TryCurrent();
    if (!e)
        return;
    // The routine host's object is passed along to be skipped, which keeps it hidden from the
    // look-ups built on this walk.
    const GameObject* host = e->routineHost_ ? &e->routineHost_->gameObject() : nullptr;
    e->lifecycle_.ForEachGameObject(includeInactive, host, visit);
}

Object* Engine::FindFirstObjectOfType(const TypeInfo& type, bool includeInactive) {
    Object* found = nullptr;
    ForEachGameObject(includeInactive, [&](GameObject& go) {
        for (Component* c : go.components())
            if (type.IsInstance(c)) {
                found = c;
                return false;
            }
        return true;
    });
    return found;
}

GameObject* Engine::Find(std::string_view name) {
    GameObject* found = nullptr;
    const size_t slash = name.find('/');
    // "Level/Door/Handle" splits into the root name "Level" and the path "Door/Handle". If a root
    // of that name has no active object at the path, the walk goes on, so another root named
    // "Level" can still match.
    if (slash != std::string_view::npos) {
        std::string_view first = name.substr(0, slash);
        std::string_view rest = name.substr(slash + 1);
        ForEachGameObject(false, [&](GameObject& go) {
            if (go.transform().parent() == nullptr && go.name() == first) {
                Transform* t = go.transform().Find(rest);
                if (t && t->gameObject().activeInHierarchy()) {
                    found = &t->gameObject();
                    return false;
                }
            }
            return true;
        });
        return found;
    }
    ForEachGameObject(false, [&](GameObject& go) {
        if (go.name() == name) {
            found = &go;
            return false;
        }
        return true;
    });
    return found;
}

// ---------------------------------------------------------------------------------------------------
// Application events and the routine host

void Engine::SendApplicationPause(bool paused) {
    lifecycle_.SendToEnabled("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    lifecycle_.SendToEnabled("OnApplicationFocus",
                             [focused](Component& c) { c.OnApplicationFocus(focused); });
}

Behaviour& Engine::RoutineHost() {
    // The Ref reads as empty once the host is destroyed, so the next call makes a new one.
    if (!routineHost_) {
        GameObject* go = CreateGameObject("Routine Host");
        routineHost_ = go->AddComponent<RoutineHostBehaviour>();
        DontDestroyOnLoad(go);
    }
    return *routineHost_;
}

// ---------------------------------------------------------------------------------------------------
// Types in use

const TypeInfo* TypeInUse(const std::type_info& type) {
    Engine* e = Engine::TryCurrent();
    return e ? e->Types().Find(std::type_index(type)) : nullptr;
}

std::string EnumNameInUse(const std::type_info& type, int value) {
    Engine* e = Engine::TryCurrent();
    const EnumInfo* info = e ? e->Types().FindEnum(std::type_index(type)) : nullptr;
    // Without an engine or a registered enum the number itself is the text: 3 gives "3".
    return info ? info->NameOf(value) : std::to_string(value);
}

} // namespace engine
