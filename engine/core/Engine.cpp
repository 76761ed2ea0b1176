#include "engine/core/Engine.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>
#include <mutex>

namespace engine {
namespace {

Engine* gCurrent = nullptr;

struct PostedQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};
PostedQueue& Posted() {
    static PostedQueue q;
    return q;
}

class RoutineHostBehaviour final : public Behaviour {};

bool IsTransform(const Component& c) {
    return &c == &c.gameObject().transform();
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Engine: construction and the frame loop

Engine::Engine() {
    if (gCurrent)
        Log::Error("A second engine was created while another is current; the new one takes over.");
    gCurrent = this;
    Service<Time::Clock>(); // first, so that it goes last
    std::lock_guard lock(Posted().mutex);
    Posted().calls.clear();
}

Engine::~Engine() {
    shuttingDown_ = true;
    std::vector<GameObject*> all;
    for (auto& s : scenes_)
        for (GameObject* r : s->roots)
            all.push_back(r);
    if (persistent_)
        for (GameObject* r : persistent_->roots)
            all.push_back(r);
    DestroyNow(all, {});
    routines_.Clear();
    invokes_.Clear();
    graveyard_.clear();
    objects_.clear();
    // Services go last, newest first, so that one made while others shut down still finds them.
    while (!services_.empty())
        services_.pop_back();
    if (gCurrent == this)
        gCurrent = nullptr;
    std::lock_guard lock(Posted().mutex);
    Posted().calls.clear();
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

template <class Call>
void Engine::RunCallbacks(std::vector<Component*>& list, const char* what, Call call) {
    if (orderDirty_)
        RebuildOrder();
    // The list is not rebuilt while it is walked; components removed meanwhile keep their memory until
    // the end of the frame and are skipped by their flags.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        if (c->started_ && c->enableCalled_ && !c->silenced_)
            Guarded(what, c, [c, &call] { call(*c); });
    }
}

void Engine::Step(float unscaledDelta) {
    inFrame_ = true;
    Time::BeginFrame(unscaledDelta);

    while (Time::NextFixedStep()) {
        RunCallbacks(fixedList_, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        RunHooks(Hook::FixedStep);
    }

    RunHooks(Hook::Input);
    RunStarts();

    RunCallbacks(updateList_, "Update", [](Component& c) { c.Update(); });

    routines_.ResumeDue();
    invokes_.RunDue();
    RunHooks(Hook::Tweens);
    DrainPosted();
    RunHooks(Hook::Animation);

    RunCallbacks(lateUpdateList_, "LateUpdate", [](Component& c) { c.LateUpdate(); });

    RunHooks(Hook::Layout);
    RunHooks(Hook::Render);
    ProcessEndOfFrame();
    RunHooks(Hook::FrameEnd);
    inFrame_ = false;
}

void Engine::RunStarts() {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (ObjectId id : queue) {
        auto* c = static_cast<Component*>(Object::Find(id));
        if (!c || c->started_ || c->silenced_)
            continue;
        c->startQueued_ = false;
        if (!c->enableCalled_)
            continue; // queued again when it is next enabled
        c->started_ = true;
        Guarded("Start", c, [c] { c->Start(); });
    }
}

void Engine::RebuildOrder() {
    orderDirty_ = false;
    updateList_.clear();
    lateUpdateList_.clear();
    fixedList_.clear();
    ForEachGameObject(true, [&](GameObject& go) {
        for (auto& c : go.components_) {
            const uint8_t mask = c->callbacks_;
            if (!mask || c->removed_)
                continue;
            if (mask & kCallsUpdate)
                updateList_.push_back(c.get());
            if (mask & kCallsLateUpdate)
                lateUpdateList_.push_back(c.get());
            if (mask & kCallsFixedUpdate)
                fixedList_.push_back(c.get());
        }
        return true;
    });
}

void Engine::Post(std::function<void()> call) {
    std::lock_guard lock(Posted().mutex);
    Posted().calls.push_back(std::move(call));
}

void Engine::DrainPosted() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(Posted().mutex);
        calls.swap(Posted().calls);
    }
    for (auto& call : calls)
        Guarded("Completion", nullptr, [&] { call(); });
}

// ---------------------------------------------------------------------------------------------------
// Scenes

Engine::SceneData* Engine::FindScene(uint32_t handle) const {
    if (handle == 0)
        return nullptr;
    for (auto& s : scenes_)
        if (s->handle == handle)
            return s.get();
    if (persistent_ && persistent_->handle == handle)
        return persistent_.get();
    return nullptr;
}

Engine::SceneData& Engine::PersistentScene() {
    if (!persistent_) {
        persistent_ = std::make_unique<SceneData>();
        persistent_->handle = nextSceneHandle_++;
        persistent_->name = "DontDestroyOnLoad";
        persistent_->loaded = true;
        persistent_->persistent = true;
    }
    return *persistent_;
}

Engine::SceneData* Engine::ActiveSceneData() const {
    return FindScene(activeScene_);
}

Scene Engine::ActiveScene() const {
    SceneData* s = ActiveSceneData();
    return s ? Scene(s->handle, s->buildIndex) : Scene();
}

void Engine::SetActiveScene(const Scene& scene) {
    if (SceneData* s = FindScene(scene.handle()); s && !s->persistent)
        activeScene_ = s->handle;
}

Scene Engine::SceneByBuildIndex(int buildIndex) const {
    for (auto& s : scenes_)
        if (s->buildIndex == buildIndex && buildIndex >= 0)
            return Scene(s->handle, s->buildIndex);
    return Scene(0, buildIndex);
}

std::vector<Scene> Engine::LoadedScenes() const {
    std::vector<Scene> out;
    for (auto& s : scenes_)
        if (s->loaded)
            out.push_back(Scene(s->handle, s->buildIndex));
    if (persistent_)
        out.push_back(Scene(persistent_->handle, -1));
    return out;
}

Scene Engine::CreateScene(std::string name) {
    auto s = std::make_unique<SceneData>();
    s->handle = nextSceneHandle_++;
    s->name = std::move(name);
    s->loaded = true;
    Scene scene(s->handle, -1);
    scenes_.push_back(std::move(s));
    if (!ActiveSceneData())
        activeScene_ = scene.handle();
    return scene;
}

AsyncOperation Engine::LoadScene(int buildIndex, LoadSceneMode mode) {
    SceneRequest request;
    request.buildIndex = buildIndex;
    AsyncOperation op = AsyncOperation::Create();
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
    SceneData* s = FindScene(scene.handle());
    if (!s || s->persistent) {
        op.Complete(false, "the scene is not loaded");
        return op;
    }
    pendingUnloads_.push_back({s->handle, op});
    return op;
}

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
    auto data = std::make_unique<SceneData>();
    data->handle = nextSceneHandle_++;
    data->name = name;
    data->key = request.key;
    data->buildIndex = request.key.empty() ? request.buildIndex : -1;
    SceneData* scene = data.get();
    scenes_.push_back(std::move(data));
    const uint32_t previousBuildScene = buildScene_;
    buildScene_ = scene->handle;
    BeginBuild();
    std::string error;
    bool ok = false;
    Guarded("Building a scene", nullptr, [&] {
        ok = sceneSource_->BuildScene(request, Scene(scene->handle, scene->buildIndex), error);
        if (!ok && error.empty())
            error = "the scene could not be built";
    });
    buildScene_ = previousBuildScene;
    if (!ok) {
        DiscardBuild(scene->roots);
        std::erase_if(scenes_, [&](auto& s) { return s.get() == scene; });
        return fail(error.empty() ? "the scene could not be built" : error);
    }

    if (mode == LoadSceneMode::Single) {
        std::vector<SceneData*> old;
        for (auto& s : scenes_)
            if (s.get() != scene)
                old.push_back(s.get());
        std::vector<GameObject*> roots;
        for (SceneData* s : old)
            roots.insert(roots.end(), s->roots.begin(), s->roots.end());
        DestroyNow(roots, {});
        for (SceneData* s : old) {
            Scene gone(s->handle, s->buildIndex);
            s->loaded = false;
            std::erase_if(scenes_, [&](auto& p) { return p.get() == s; });
            sceneUnloaded.Invoke(gone);
        }
        activeScene_ = scene->handle;
    } else if (!ActiveSceneData()) {
        activeScene_ = scene->handle;
    }

    std::vector<GameObject*> roots = scene->roots;
    EndBuild(roots);
    scene->loaded = true;
    Scene loaded(scene->handle, scene->buildIndex);
    sceneLoaded.Invoke(loaded, mode);
    op.Complete(true);
    return true;
}

void Engine::UnloadNow(SceneData& scene) {
    Scene gone(scene.handle, scene.buildIndex);
    std::vector<GameObject*> roots = scene.roots;
    DestroyNow(roots, {});
    scene.loaded = false;
    const uint32_t handle = scene.handle;
    std::erase_if(scenes_, [&](auto& s) { return s->handle == handle; });
    if (activeScene_ == handle)
        activeScene_ = scenes_.empty() ? 0 : scenes_.front()->handle;
    sceneUnloaded.Invoke(gone);
}

// ---------------------------------------------------------------------------------------------------
// Objects

GameObject* GameObject::Create(std::string name) {
    return Engine::Current().CreateGameObject(std::move(name));
}

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) {
    SetName(std::move(name));
    transform_ = transform.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* Engine::CreateGameObject(std::string name) {
    SceneData* scene = IsBuilding() && buildScene_ ? FindScene(buildScene_) : ActiveSceneData();
    if (!scene) {
        Scene s = CreateScene("Untitled");
        scene = FindScene(s.handle());
    }
    auto transform = std::make_unique<Transform>();
    transform->SetType(TypeOf<Transform>());
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
    go->SetType(TypeOf<GameObject>());
    GameObject* raw = go.get();
    raw->storageIndex_ = objects_.size();
    objects_.push_back(std::move(go));
    RegisterObject(raw, *scene, nullptr);
    return raw;
}

void Engine::RegisterObject(GameObject* go, SceneData& scene, Transform* parent) {
    go->sceneHandle_ = scene.handle;
    go->building_ = IsBuilding();
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    } else {
        scene.roots.push_back(go);
    }
    go->activeInHierarchy_ =
        !go->building_ && go->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    orderDirty_ = true;
}

Scene GameObject::scene() const {
    Engine* e = Engine::TryCurrent();
    Engine::SceneData* s = e ? e->FindScene(sceneHandle_) : nullptr;
    return s ? Scene(s->handle, s->buildIndex) : Scene();
}

void GameObject::SetLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    for (auto& c : components_)
        if (!c->removed_)
            out.push_back(c.get());
    return out;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (type.Kind() != TypeKind::Component || !type.CanCreate())
        return nullptr;
    if (const TypeInfo* transform = TypeOf<Transform>(); transform && type.IsA(*transform)) {
        Log::Error("\"" + name() + "\" already has its transform; a second one is not added.");
        return nullptr;
    }
    std::unique_ptr<Object> made = type.Create();
    auto* c = dynamic_cast<Component*>(made.get());
    if (!c)
        return nullptr;
    made.release();
    c->SetType(&type);
    Attach(std::unique_ptr<Component>(c), type.Callbacks());
    return c;
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t callbacks) {
    Component& c = *component;
    c.gameObject_ = this;
    c.callbacks_ = callbacks;
    components_.push_back(std::move(component));
    Engine::Current().AttachComponent(*this, c);
}

void Engine::AttachComponent(GameObject& go, Component& c) {
    orderDirty_ = true;
    if (!go.building_ && go.activeInHierarchy_)
        WakeComponent(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    Engine::Current().Activate(*this);
}

void GameObject::SendMessage(std::string_view method) {
    Engine::SendMessageTo(*this, method);
}

void Engine::SendMessageTo(GameObject& go, std::string_view method) {
    for (Component* c : go.components()) {
        const TypeInfo* type = c->Type();
        const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
        if (m && m->arg == ArgKind::None && !c->removed_)
            Guarded(std::string("Message ") + std::string(method), c, [&] { m->Invoke(c, Value()); });
    }
}

// ---------------------------------------------------------------------------------------------------
// Activation

void Engine::WakeComponent(Component& c) {
    if (c.removed_ || c.silenced_ || IsTransform(c))
        return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.inOwnWake_ = true;
        Guarded("Awake", &c, [&] { c.Awake(); });
        c.inOwnWake_ = false;
        if (c.silenced_ || c.removed_)
            return;
    }
    if (c.enabled_ && !c.enableCalled_ && c.gameObject_->activeInHierarchy_) {
        c.enableCalled_ = true;
        c.inOwnWake_ = true;
        Guarded("OnEnable", &c, [&] { c.OnEnable(); });
        c.inOwnWake_ = false;
        if (c.silenced_ || c.removed_)
            return;
        if (c.enableCalled_ && !c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(c.Id());
        }
    }
}

void Engine::MarkActive(GameObject& root, std::vector<GameObject*>& order) {
    root.activeInHierarchy_ = true;
    order.push_back(&root);
    for (Transform* child : root.transform_->children_) {
        GameObject& cg = child->gameObject();
        if (cg.activeSelf_ && !cg.building_ && !cg.activeInHierarchy_)
            MarkActive(cg, order);
    }
}

void Engine::WakeMarked(const std::vector<GameObject*>& order) {
    // Callbacks in pre-order, re-checking each object since a callback may have changed it.
    for (GameObject* go : order) {
        if (!go->IsAlive() || !go->activeInHierarchy_)
            continue;
        std::vector<Component*> comps;
        comps.reserve(go->components_.size());
        for (auto& c : go->components_)
            comps.push_back(c.get());
        for (Component* c : comps) {
            if (!go->activeInHierarchy_)
                break;
            WakeComponent(*c);
        }
    }
}

void Engine::Wake(GameObject& root) {
    // Every flag first, so that callbacks see the whole hierarchy active.
    std::vector<GameObject*> order;
    MarkActive(root, order);
    WakeMarked(order);
}

void Engine::Activate(GameObject& go) {
    if (go.building_)
        return;
    Transform* parent = go.transform_->parent_;
    const bool should = go.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (should == go.activeInHierarchy_)
        return;
    if (should)
        Wake(go);
    else
        Deactivate(go);
}

void Engine::Deactivate(GameObject& root) {
    std::vector<GameObject*> order;
    std::function<void(GameObject&)> mark = [&](GameObject& go) {
        if (!go.activeInHierarchy_)
            return;
        go.activeInHierarchy_ = false;
        order.push_back(&go);
        for (Transform* child : go.transform_->children_)
            mark(child->gameObject());
    };
    mark(root);
    for (GameObject* go : order) {
        std::vector<Component*> comps;
        for (auto& c : go->components_)
            comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->enableCalled_ && !c->removed_) {
                c->enableCalled_ = false;
                if (!c->silenced_)
                    Guarded("OnDisable", c, [c] { c->OnDisable(); });
            }
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !go->activeInHierarchy_)
                routines_.StopAll(*b);
        }
    }
}

void Engine::SetComponentEnabled(Component& c, bool enabled) {
    if (IsTransform(c) || c.removed_)
        return;
    c.enabled_ = enabled;
    if (c.gameObject_->building_)
        return;
    if (enabled) {
        if (c.gameObject_->activeInHierarchy_)
            WakeComponent(c);
    } else if (c.enableCalled_) {
        c.enableCalled_ = false;
        if (!c.silenced_)
            Guarded("OnDisable", &c, [&] { c.OnDisable(); });
    }
}

// ---------------------------------------------------------------------------------------------------
// Building

void Engine::BeginBuild() {
    ++buildDepth_;
}

void Engine::EndBuild(const std::vector<GameObject*>& roots) {
    if (buildDepth_ > 0)
        --buildDepth_;
    std::vector<GameObject*> all;
    for (GameObject* r : roots)
        CollectSubtree(*r, all);
    for (GameObject* go : all)
        go->building_ = false;
    orderDirty_ = true;
    // Every root is marked active before the first Awake, so that a component waking in one root
    // finds the active objects of the others (a loading scene is there whole before it wakes).
    std::vector<GameObject*> order;
    for (GameObject* r : roots) {
        if (!r->IsAlive())
            continue;
        Transform* parent = r->transform_->parent_;
        if (r->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_))
            MarkActive(*r, order);
    }
    WakeMarked(order);
}

void Engine::DiscardBuild(const std::vector<GameObject*>& roots) {
    if (buildDepth_ > 0)
        --buildDepth_;
    std::vector<GameObject*> all;
    for (GameObject* r : roots)
        CollectSubtree(*r, all);
    for (GameObject* go : all)
        for (auto& c : go->components_)
            c->silenced_ = true;
    DestroyNow(roots, {});
}

void Engine::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform_->children_)
        CollectSubtree(child->gameObject(), out);
}

// ---------------------------------------------------------------------------------------------------
// Hierarchy

void Engine::Reparent(Transform& child, Transform* parent) {
    GameObject& go = child.gameObject();
    if (Transform* old = child.parent_) {
        std::erase(old->children_, &child);
    } else if (SceneData* s = FindScene(go.sceneHandle_)) {
        std::erase(s->roots, &go);
    }
    child.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&child);
        MoveToScene(go, parent->gameObject().sceneHandle_);
    } else if (SceneData* s = FindScene(go.sceneHandle_)) {
        s->roots.push_back(&go);
    }
    orderDirty_ = true;
}

void Engine::MoveToScene(GameObject& go, uint32_t sceneHandle) {
    go.sceneHandle_ = sceneHandle;
    for (Transform* child : go.transform_->children_)
        MoveToScene(child->gameObject(), sceneHandle);
}

void Engine::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object))
        go = &c->gameObject();
    if (!go || !go->IsAlive())
        return;
    Engine& e = Current();
    GameObject& root = go->transform_->root().gameObject();
    SceneData& persistent = e.PersistentScene();
    if (root.sceneHandle_ == persistent.handle)
        return;
    if (SceneData* s = e.FindScene(root.sceneHandle_))
        std::erase(s->roots, &root);
    persistent.roots.push_back(&root);
    e.MoveToScene(root, persistent.handle);
    e.orderDirty_ = true;
}

// ---------------------------------------------------------------------------------------------------
// Destruction

void Engine::Destroy(Object* object) {
    if (!object || !object->IsAlive() || !TryCurrent())
        return;
    Engine& e = Current();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyRequested_)
            return;
        go->destroyRequested_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (IsTransform(*c)) {
            Log::Error("A transform cannot be removed from " + DescribeObject(&c->gameObject()) +
                       "; destroy the object instead.");
            return;
        }
        if (c->destroyRequested_)
            return;
        c->destroyRequested_ = true;
    } else {
        Log::Error("Only game objects and components can be destroyed, not " + DescribeObject(object) + ".");
        return;
    }
    e.pendingDestroy_.push_back(object->Id());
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
    Current().timedDestroy_.push_back({object->Id(), Time::GameTimeAsDouble() + delay});
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive() || !TryCurrent())
        return;
    Engine& e = Current();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        e.DestroyNow({go}, {});
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (IsTransform(*c)) {
            Log::Error("A transform cannot be removed from " + DescribeObject(&c->gameObject()) +
                       "; destroy the object instead.");
            return;
        }
        e.RemoveComponentNow(*c);
    }
}

void Engine::RemoveComponentNow(Component& c) {
    if (c.removed_)
        return;
    if (c.inOwnWake_) {
        c.silenced_ = true;
    } else {
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            if (!c.silenced_)
                Guarded("OnDisable", &c, [&] { c.OnDisable(); });
        }
        if (c.awoken_ && !c.silenced_)
            Guarded("OnDestroy", &c, [&] { c.OnDestroy(); });
        c.silenced_ = true;
    }
    if (c.removed_)
        return; // removed again from its own callbacks
    c.removed_ = true;
    c.enableCalled_ = false;
    if (auto* b = dynamic_cast<Behaviour*>(&c))
        routines_.StopAll(*b);
    GameObject& go = *c.gameObject_;
    for (auto it = go.components_.begin(); it != go.components_.end(); ++it)
        if (it->get() == &c) {
            std::unique_ptr<Object> owned(it->release());
            go.components_.erase(it);
            static_cast<Component*>(owned.get())->Retire();
            graveyard_.push_back(std::move(owned));
            break;
        }
    orderDirty_ = true;
}

void Engine::DestroyNow(std::vector<GameObject*> objects, std::vector<Component*> components) {
    // Whole subtrees, each object once; an object already being torn down is skipped, and so is one
    // whose ancestor is in the same batch.
    for (GameObject* go : objects)
        if (go->IsAlive() && !go->dying_)
            go->batchMark_ = true;
    std::vector<GameObject*> tops;
    for (GameObject* go : objects) {
        if (!go->batchMark_)
            continue;
        bool under = false;
        for (Transform* t = go->transform_->parent_; t && !under; t = t->parent_)
            under = t->gameObject().batchMark_ || t->gameObject().dying_;
        if (!under)
            tops.push_back(go);
    }
    for (GameObject* go : objects)
        go->batchMark_ = false;
    std::vector<GameObject*> all;
    std::function<void(GameObject&)> collect = [&](GameObject& go) {
        if (go.dying_)
            return;
        go.dying_ = true;
        go.destroyRequested_ = true;
        all.push_back(&go);
        for (Transform* child : go.transform_->children_)
            collect(child->gameObject());
    };
    std::erase_if(tops, [](GameObject* go) { return go->dying_; });
    for (GameObject* top : tops)
        collect(*top);
    // Mark first, then OnDisable for all, then OnDestroy for all.
    std::vector<Component*> comps;
    for (GameObject* go : all)
        for (auto& c : go->components_)
            comps.push_back(c.get());
    for (Component* c : components)
        if (!c->removed_)
            comps.push_back(c);
    for (Component* c : comps)
        if (c->enableCalled_ && !c->removed_) {
            c->enableCalled_ = false;
            if (!c->silenced_)
                Guarded("OnDisable", c, [c] { c->OnDisable(); });
        }
    for (GameObject* go : all)
        go->activeInHierarchy_ = false;
    for (Component* c : comps)
        if (c->awoken_ && !c->silenced_ && !c->removed_) {
            c->silenced_ = true;
            Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
        }
    for (Component* c : components)
        if (!c->removed_)
            RemoveComponentNow(*c);
    for (GameObject* go : all) {
        for (auto& c : go->components_) {
            c->silenced_ = true;
            c->removed_ = true;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                routines_.StopAll(*b);
            c->Retire();
        }
    }
    // Detach the top objects from their parents or scenes, then free every object of the subtrees.
    for (GameObject* top : tops) {
        Transform& t = *top->transform_;
        if (t.parent_ && t.parent_->gameObject().IsAlive())
            std::erase(t.parent_->children_, &t);
        else if (SceneData* s = FindScene(top->sceneHandle_))
            std::erase(s->roots, top);
        t.parent_ = nullptr;
    }
    for (GameObject* go : all) {
        go->Retire();
        FreeObject(*go);
    }
    orderDirty_ = true;
}

void Engine::FreeObject(GameObject& go) {
    // Swap-remove from storage; the memory stays until the end of the frame, so pointers held by the
    // walk in progress stay valid.
    const size_t i = go.storageIndex_;
    if (i >= objects_.size() || objects_[i].get() != &go)
        return;
    std::unique_ptr<Object> owned(objects_[i].release());
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->storageIndex_ = i;
    }
    objects_.pop_back();
    graveyard_.push_back(std::move(owned));
}

void Engine::ProcessEndOfFrame() {
    if (!timedDestroy_.empty()) {
        const double now = Time::GameTimeAsDouble() + Time::DeltaTime() + 1e-9;
        std::vector<ObjectId> due;
        std::erase_if(timedDestroy_, [&](const TimedDestroy& t) {
            if (t.due > now)
                return false;
            due.push_back(t.id);
            return true;
        });
        for (ObjectId id : due)
            Destroy(Object::Find(id));
    }
    for (int round = 0; !pendingDestroy_.empty() && round < 64; ++round) {
        auto pending = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        for (ObjectId id : pending) {
            Object* o = Object::Find(id);
            if (auto* go = dynamic_cast<GameObject*>(o))
                objects.push_back(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                components.push_back(c);
        }
        DestroyNow(objects, components);
    }
    if (!pendingUnloads_.empty()) {
        auto unloads = std::move(pendingUnloads_);
        pendingUnloads_.clear();
        for (auto& [handle, op] : unloads) {
            if (SceneData* s = FindScene(handle); s && !s->persistent) {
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
    graveyard_.clear();
}

// ---------------------------------------------------------------------------------------------------
// Look-ups

void Engine::ForEachGameObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    Engine* e = TryCurrent();
    if (!e)
        return;
    std::function<bool(GameObject&)> walk = [&](GameObject& go) {
        if (go.building_ || !go.IsAlive())
            return true;
        if (!includeInactive && !go.activeInHierarchy_)
            return true;
        if (!visit(go))
            return false;
        for (Transform* child : go.transform_->children_)
            if (!walk(child->gameObject()))
                return false;
        return true;
    };
    auto walkScene = [&](SceneData& s) {
        for (GameObject* root : s.roots) {
            if (e->routineHost_ && root == &e->routineHost_->gameObject())
                continue;
            if (!walk(*root))
                return false;
        }
        return true;
    };
    for (auto& s : e->scenes_)
        if (!walkScene(*s))
            return;
    if (e->persistent_)
        walkScene(*e->persistent_);
}

Object* Engine::FindFirstObjectOfType(const TypeInfo& type, bool includeInactive) {
    Object* found = nullptr;
    ForEachGameObject(includeInactive, [&](GameObject& go) {
        for (auto& c : go.components_)
            if (!c->removed_ && type.IsInstance(c.get())) {
                found = c.get();
                return false;
            }
        return true;
    });
    return found;
}

GameObject* Engine::Find(std::string_view name) {
    GameObject* found = nullptr;
    const size_t slash = name.find('/');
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

void Engine::SendToEnabled(const char* what, const std::function<void(Component&)>& call) {
    // Gathered first, so that a callback that changes the hierarchy does not disturb the walk.
    std::vector<Component*> targets;
    ForEachGameObject(false, [&](GameObject& go) {
        for (auto& c : go.components_)
            if (c->enableCalled_ && !c->silenced_)
                targets.push_back(c.get());
        return true;
    });
    for (Component* c : targets)
        if (c->IsAlive() && c->enableCalled_)
            Guarded(what, c, [&] { call(*c); });
}

void Engine::SendApplicationPause(bool paused) {
    SendToEnabled("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    SendToEnabled("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

Behaviour& Engine::RoutineHost() {
    if (!routineHost_) {
        GameObject* go = CreateGameObject("Routine Host");
        routineHost_ = go->AddComponent<RoutineHostBehaviour>();
        DontDestroyOnLoad(go);
    }
    return *routineHost_;
}

// ---------------------------------------------------------------------------------------------------
// Scene handle

bool Scene::IsValid() const {
    Engine* e = Engine::TryCurrent();
    return e && e->FindScene(handle_);
}

bool Scene::isLoaded() const {
    Engine* e = Engine::TryCurrent();
    Engine::SceneData* s = e ? e->FindScene(handle_) : nullptr;
    return s && s->loaded;
}

const std::string& Scene::name() const {
    static const std::string kNone;
    Engine* e = Engine::TryCurrent();
    Engine::SceneData* s = e ? e->FindScene(handle_) : nullptr;
    return s ? s->name : kNone;
}

const std::string& Scene::key() const {
    static const std::string kNone;
    Engine* e = Engine::TryCurrent();
    Engine::SceneData* s = e ? e->FindScene(handle_) : nullptr;
    return s ? s->key : kNone;
}

const std::vector<GameObject*>& Scene::GetRootGameObjects() const {
    static const std::vector<GameObject*> kNone;
    Engine* e = Engine::TryCurrent();
    Engine::SceneData* s = e ? e->FindScene(handle_) : nullptr;
    return s ? s->roots : kNone;
}

} // namespace engine
