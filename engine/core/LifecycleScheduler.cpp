/*
 * Owns the game objects and drives their callbacks from flags kept on objects and components.
 * Waking, enabling and destroying set a flag before the matching callback, so a callback that
 * re-enters the scheduler does not repeat a step. Structural changes set orderDirty_, and the next
 * update phase rebuilds its lists from the scene trees. Destruction requests wait as ids until
 * CarryOutDestructions passes them to DestroyNow, which moves the dead into graveyard_;
 * ReleaseDestroyed must therefore run only when no walk still holds pointers.
 */
#include "engine/core/LifecycleScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {
namespace {

bool IsTransform(const Component& c) {
    return &c == &c.gameObject().transform();
}

// Only behaviours have routines to stop; for other components the cast gives null and nothing
// happens.
void StopRoutinesOf(RoutineScheduler& routines, Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c))
        routines.StopAll(*b);
}

template <class T>
void MoveInList(std::vector<T>& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return;
    list.erase(it);
    // The index counts positions after the item is taken out. In [A, B, C], moving A to 1 gives
    // [B, A, C]; moving it to 9 clamps to 2 and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}

} // namespace

LifecycleScheduler::LifecycleScheduler(RoutineScheduler& routines, const TypeRegistry& types)
    : routines_(routines), gameObjectType_(types.Find<GameObject>()),
      transformType_(types.Find<Transform>()) {}

LifecycleScheduler::~LifecycleScheduler() {
    Clear();
}

void LifecycleScheduler::Clear() {
    graveyard_.clear();
    objects_.clear();
}

// ---------------------------------------------------------------------------------------------------
// Scenes

LifecycleScheduler::SceneData* LifecycleScheduler::FindScene(uint32_t handle) const {
    // Handles are counted up from 1, so 0 can stand for no scene.
    if (handle == 0)
        return nullptr;
    for (auto& s : scenes_)
        if (s->handle == handle)
            return s.get();
    if (persistent_ && persistent_->handle == handle)
        return persistent_.get();
    return nullptr;
}

LifecycleScheduler::SceneData& LifecycleScheduler::AddScene(std::string name, std::string key, int buildIndex,
                                                            bool loaded) {
    auto s = std::make_unique<SceneData>();
    s->handle = nextSceneHandle_++;
    s->name = std::move(name);
    s->key = std::move(key);
    s->buildIndex = buildIndex;
    s->loaded = loaded;
    // Each scene has its own allocation, so this reference stays valid when scenes_ grows; it ends
    // with RemoveScene.
    SceneData& ref = *s;
    scenes_.push_back(std::move(s));
    return ref;
}

void LifecycleScheduler::RemoveScene(uint32_t handle) {
    // Only the record goes. An object still listed in its roots would stay in objects_ but no
    // longer be reached by the walks.
    std::erase_if(scenes_, [handle](auto& s) { return s->handle == handle; });
}

LifecycleScheduler::SceneData& LifecycleScheduler::PersistentScene() {
    if (!persistent_) {
        persistent_ = std::make_unique<SceneData>();
        // Taken from the same counter as the other scenes, so FindScene can tell them apart by
        // handle alone.
        persistent_->handle = nextSceneHandle_++;
        persistent_->name = "DontDestroyOnLoad";
        persistent_->loaded = true;
        persistent_->persistent = true;
    }
    return *persistent_;
}

// ---------------------------------------------------------------------------------------------------
// Objects and the hierarchy

GameObject* LifecycleScheduler::CreateGameObject(std::string name, SceneData& scene) {
    auto transform = std::make_unique<Transform>();
    transform->SetType(transformType_);
    Transform* t = transform.get();
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    go->SetType(gameObjectType_);
    GameObject* raw = go.get();
    t->gameObject_ = raw;
    raw->transform_ = t;
    // The transform is the first component and does not pass through AttachComponent, so no
    // callback runs while an object is created.
    raw->components_.push_back(std::move(transform));
    // Its position in objects_, which FreeObject relies on to remove it without a search.
    raw->storageIndex_ = objects_.size();
    objects_.push_back(std::move(go));
    raw->sceneHandle_ = scene.handle;
    raw->building_ = IsBuilding();
    scene.roots.push_back(raw);
    // During a build the object stays inactive whatever its own flag says; EndBuild works out the
    // real state.
    raw->activeInHierarchy_ = !raw->building_ && raw->activeSelf_;
    orderDirty_ = true;
    return raw;
}

void LifecycleScheduler::AttachComponent(GameObject& go, std::unique_ptr<Component> component,
                                         uint8_t callbacks) {
    Component& c = *component;
    c.gameObject_ = &go;
    c.callbacks_ = callbacks;
    go.components_.push_back(std::move(component));
    orderDirty_ = true;
    // Otherwise the component waits: EndBuild or a later activation of the object wakes it. Its
    // own Awake may remove it, but the memory then sits in graveyard_, so `c` remains valid here.
    if (!go.building_ && go.activeInHierarchy_)
        WakeComponent(c);
}

bool LifecycleScheduler::IsBuilding(const GameObject& go) {
    return go.building_;
}

bool LifecycleScheduler::IsRemoved(const Component& c) {
    return c.removed_;
}

// An object is listed in exactly one place: its parent's children_, or its scene's roots when it
// has no parent. Both sides of the link change together here. activeInHierarchy_ is left as it
// was; ActiveChanged recomputes it.
void LifecycleScheduler::Reparent(Transform& child, Transform* parent) {
    GameObject& go = child.gameObject();
    if (Transform* old = child.parent_) {
        std::erase(old->children_, &child);
    } else if (SceneData* s = FindScene(go.sceneHandle_)) {
        std::erase(s->roots, &go);
    }
    child.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&child);
        // The new parent may be in another scene, and every object below the child must carry that
        // scene's handle too.
        MoveToScene(go, parent->gameObject().sceneHandle_);
    } else if (SceneData* s = FindScene(go.sceneHandle_)) {
        s->roots.push_back(&go);
    }
    orderDirty_ = true;
}

void LifecycleScheduler::SetSiblingIndex(Transform& t, int index) {
    if (t.parent_)
        MoveInList(t.parent_->children_, &t, index);
    else if (SceneData* s = FindScene(t.gameObject().sceneHandle_))
        MoveInList(s->roots, &t.gameObject(), index);
    // Sibling order decides the order of the per-frame lists, so they must be rebuilt.
    orderDirty_ = true;
}

void LifecycleScheduler::MoveRootToScene(GameObject& root, SceneData& scene) {
    // A move within the same scene does nothing, so the root keeps its place instead of going to
    // the end.
    if (root.sceneHandle_ == scene.handle)
        return;
    if (SceneData* s = FindScene(root.sceneHandle_))
        std::erase(s->roots, &root);
    scene.roots.push_back(&root);
    MoveToScene(root, scene.handle);
    orderDirty_ = true;
}

void LifecycleScheduler::MoveToScene(GameObject& go, uint32_t sceneHandle) {
    go.sceneHandle_ = sceneHandle;
    for (Transform* child : go.transform_->children_)
        MoveToScene(child->gameObject(), sceneHandle);
}

void LifecycleScheduler::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    // Added before its children, so the result is in pre-order and each parent comes ahead of what
    // is below it. Inactive objects are included.
    out.push_back(&root);
    for (Transform* child : root.transform_->children_)
        CollectSubtree(child->gameObject(), out);
}

void LifecycleScheduler::SendMessageTo(GameObject& go, std::string_view method) {
    for (Component* c : go.components()) {
        const TypeInfo* type = c->Type();
        // Disabled and inactive components get the message too. A component is passed over if it
        // has no type, no such method, a method with parameters, or has been removed. The method's
        // result is dropped.
        const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
        if (m && m->Arity() == 0 && !c->removed_)
            Guarded(std::string("Message ") + std::string(method), c, [&] { m->Invoke(c, Value()); });
    }
}

// ---------------------------------------------------------------------------------------------------
// Activation

void LifecycleScheduler::WakeComponent(Component& c) {
    // Takes a component as far as its flags allow: Awake once in its life, then OnEnable if it is
    // enabled on an active object, then a place in the start queue. Later calls skip the steps
    // already done, which is why activation, enabling and attaching can all end here.
    if (c.removed_ || c.silenced_ || IsTransform(c))
        return;
    if (!c.awoken_) {
        c.awoken_ = true;
        // Tells RemoveComponentNow that the component is being removed from inside its own Awake
        // or OnEnable, where it must be silenced without running OnDisable or OnDestroy.
        c.inOwnWake_ = true;
        Guarded("Awake", &c, [&] { c.Awake(); });
        c.inOwnWake_ = false;
        if (c.silenced_ || c.removed_)
            return;
    }
    // Tested after Awake because Awake may have disabled the component or deactivated its object.
    // A component that is disabled from the start still gets its Awake, but stops here.
    if (c.enabled_ && !c.enableCalled_ && c.gameObject_->activeInHierarchy_) {
        c.enableCalled_ = true;
        c.inOwnWake_ = true;
        Guarded("OnEnable", &c, [&] { c.OnEnable(); });
        c.inOwnWake_ = false;
        if (c.silenced_ || c.removed_)
            return;
        // OnEnable may have disabled the component again, which clears enableCalled_. startQueued_
        // keeps a component that is switched off and on before RunStarts from being queued twice.
        if (c.enableCalled_ && !c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(c.Id());
        }
    }
}

void LifecycleScheduler::MarkActive(GameObject& root, std::vector<GameObject*>& order) {
    root.activeInHierarchy_ = true;
    order.push_back(&root);
    for (Transform* child : root.transform_->children_) {
        GameObject& cg = child->gameObject();
        // An object that is itself switched off cuts off its subtree: with A active, B below it
        // switched off and C below B switched on, only A is marked. Objects still being built are
        // left to their own EndBuild.
        if (cg.activeSelf_ && !cg.building_ && !cg.activeInHierarchy_)
            MarkActive(cg, order);
    }
}

void LifecycleScheduler::WakeMarked(const std::vector<GameObject*>& order) {
    // Callbacks in pre-order, re-checking each object since a callback may have changed it.
    for (GameObject* go : order) {
        // An earlier callback may have destroyed or deactivated this object. Its memory is still
        // held by graveyard_, so the flags can be read.
        if (!go->IsAlive() || !go->activeInHierarchy_)
            continue;
        // A copy, since callbacks may add or remove components. One added meanwhile is not missed:
        // the object is already active, so AttachComponent wakes it.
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

void LifecycleScheduler::Wake(GameObject& root) {
    // Every flag first, so that callbacks see the whole hierarchy active.
    std::vector<GameObject*> order;
    MarkActive(root, order);
    WakeMarked(order);
}

void LifecycleScheduler::ActiveChanged(GameObject& go) {
    if (go.building_)
        return;
    Transform* parent = go.transform_->parent_;
    // An object is active only if its own flag and its parent's state both allow it. Switching on
    // a child of an inactive parent gives false, which equals its present state, so nothing runs
    // until the parent wakes.
    const bool should = go.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (should == go.activeInHierarchy_)
        return;
    if (should)
        Wake(go);
    else
        Deactivate(go);
}

void LifecycleScheduler::Deactivate(GameObject& root) {
    std::vector<GameObject*> order;
    std::function<void(GameObject&)> mark = [&](GameObject& go) {
        // Everything below an inactive object is inactive already, so the walk can stop here.
        if (!go.activeInHierarchy_)
            return;
        go.activeInHierarchy_ = false;
        order.push_back(&go);
        for (Transform* child : go.transform_->children_)
            mark(child->gameObject());
    };
    // The whole subtree reads as inactive before the first OnDisable runs.
    mark(root);
    for (GameObject* go : order) {
        std::vector<Component*> comps;
        for (auto& c : go->components_)
            comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->enableCalled_ && !c->removed_) {
                // awoken_ and started_ are kept, so a component that has started gets only
                // OnEnable when the object is activated again.
                c->enableCalled_ = false;
                if (!c->silenced_)
                    Guarded("OnDisable", c, [c] { c->OnDisable(); });
            }
            // Done after OnDisable, so routines begun in that callback are stopped as well. If
            // OnDisable activated the object again, its routines are left running.
            if (!go->activeInHierarchy_)
                StopRoutinesOf(routines_, *c);
        }
    }
}

void LifecycleScheduler::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled)
        return;
    // Not attached to an object yet: the flag is only stored, and AttachComponent acts on it
    // later.
    if (!c.gameObject_) {
        c.enabled_ = enabled;
        return;
    }
    if (IsTransform(c) || c.removed_)
        return;
    c.enabled_ = enabled;
    if (c.gameObject_->building_)
        return;
    if (enabled) {
        if (c.gameObject_->activeInHierarchy_)
            WakeComponent(c);
    } else if (c.enableCalled_) {
        // Unlike Deactivate, this leaves the component's routines alone.
        c.enableCalled_ = false;
        if (!c.silenced_)
            Guarded("OnDisable", &c, [&] { c.OnDisable(); });
    }
}

// ---------------------------------------------------------------------------------------------------
// Building

void LifecycleScheduler::BeginBuild(uint32_t sceneHandle) {
    // Builds nest: after two calls the depth is 2, and new objects are marked as building until
    // both are closed. A handle of 0 keeps the scene chosen before.
    ++buildDepth_;
    if (sceneHandle)
        buildScene_ = sceneHandle;
}

std::vector<GameObject*> LifecycleScheduler::CloseBuild(const std::vector<GameObject*>& roots) {
    if (buildDepth_ > 0)
        --buildDepth_;
    std::vector<GameObject*> all;
    for (GameObject* r : roots)
        CollectSubtree(*r, all);
    return all;
}

void LifecycleScheduler::EndBuild(const std::vector<GameObject*>& roots) {
    // Cleared on inactive objects as well, because ActiveChanged and the walks ignore an object
    // while this is set.
    for (GameObject* go : CloseBuild(roots))
        go->building_ = false;
    orderDirty_ = true;
    // Every root is marked active before the first Awake, so that a component waking in one root
    // finds the active objects of the others (a loading scene is there whole before it wakes).
    std::vector<GameObject*> order;
    for (GameObject* r : roots) {
        if (!r->IsAlive())
            continue;
        Transform* parent = r->transform_->parent_;
        // A root of the build may have been placed under an existing parent, and then it wakes
        // only if that parent is active.
        if (r->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_))
            MarkActive(*r, order);
    }
    WakeMarked(order);
}

void LifecycleScheduler::DiscardBuild(const std::vector<GameObject*>& roots) {
    // Silencing comes first: DestroyNow then finds no component it may call OnDisable or OnDestroy
    // on.
    for (GameObject* go : CloseBuild(roots))
        for (auto& c : go->components_)
            c->silenced_ = true;
    DestroyNow(roots, {});
}

// ---------------------------------------------------------------------------------------------------
// Destruction

void LifecycleScheduler::RequestDestroy(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyRequested_)
            return;
        // A second request in the same frame stops at this flag, so the object is queued once.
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
    // Stored as an id, so an object destroyed by other means before the queue is handled is simply
    // not found.
    pendingDestroy_.push_back(object->Id());
}

void LifecycleScheduler::RequestDestroyAt(Object* object, double due) {
    // destroyRequested_ is not set yet, so the object can still be destroyed earlier; the id then
    // finds nothing when its time comes.
    timedDestroy_.push_back({object->Id(), due});
}

void LifecycleScheduler::DestroyImmediate(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyNow({go}, {});
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (IsTransform(*c)) {
            Log::Error("A transform cannot be removed from " + DescribeObject(&c->gameObject()) +
                       "; destroy the object instead.");
            return;
        }
        RemoveComponentNow(*c);
    }
}

void LifecycleScheduler::RemoveComponentNow(Component& c) {
    if (c.removed_)
        return;
    // WakeComponent is still on the stack for this component. It sees silenced_ when the callback
    // returns and goes no further.
    if (c.inOwnWake_) {
        c.silenced_ = true;
    } else {
        if (c.enableCalled_) {
            // Cleared before the call, so a removal started from OnDisable does not run OnDisable
            // again.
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
    StopRoutinesOf(routines_, c);
    GameObject& go = *c.gameObject_;
    for (auto it = go.components_.begin(); it != go.components_.end(); ++it)
        if (it->get() == &c) {
            // The component is handed over rather than deleted, because updateList_ or a running
            // walk may still point to it; silenced_ makes them skip it. The loop must end here, as
            // the erase invalidates `it`.
            std::unique_ptr<Object> owned(it->release());
            go.components_.erase(it);
            static_cast<Component*>(owned.get())->Retire();
            graveyard_.push_back(std::move(owned));
            break;
        }
    orderDirty_ = true;
}

void LifecycleScheduler::DestroyNow(std::vector<GameObject*> objects, std::vector<Component*> components) {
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
        // With A and B in the batch and B below A, only A becomes a top; B is reached through A.
        // An object below one that is already dying is left to the teardown in progress.
        for (Transform* t = go->transform_->parent_; t && !under; t = t->parent_)
            under = t->gameObject().batchMark_ || t->gameObject().dying_;
        if (!under)
            tops.push_back(go);
    }
    for (GameObject* go : objects)
        go->batchMark_ = false;
    std::vector<GameObject*> all;
    std::function<void(GameObject&)> collect = [&](GameObject& go) {
        // An object listed twice in the batch is collected only once.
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
    // A component listed here may also sit on one of the objects and so appear twice. The flags
    // changed before each callback still limit it to one OnDisable and one OnDestroy.
    for (Component* c : components)
        if (!c->removed_)
            comps.push_back(c);
    for (Component* c : comps)
        if (c->enableCalled_ && !c->removed_) {
            c->enableCalled_ = false;
            if (!c->silenced_)
                Guarded("OnDisable", c, [c] { c->OnDisable(); });
        }
    // The objects still read as active during OnDisable, but not during OnDestroy. A component
    // attached from an OnDestroy is therefore not woken.
    for (GameObject* go : all)
        go->activeInHierarchy_ = false;
    // A component that never had its Awake gets no OnDestroy either.
    for (Component* c : comps)
        if (c->awoken_ && !c->silenced_ && !c->removed_) {
            c->silenced_ = true;
            Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
        }
    // Their callbacks have run by now, so this only takes them out of their objects and into
    // graveyard_.
    for (Component* c : components)
        if (!c->removed_)
            RemoveComponentNow(*c);
    for (GameObject* go : all) {
        // Reads the present components, so those added by the callbacks above are retired too.
        for (auto& c : go->components_) {
            c->silenced_ = true;
            c->removed_ = true;
            StopRoutinesOf(routines_, *c);
            c->Retire();
        }
    }
    // Detach the top objects from their parents or scenes, then free every object of the subtrees.
    for (GameObject* top : tops) {
        // Only the tops are unlinked from what survives; links inside a subtree go with its
        // memory.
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

void LifecycleScheduler::FreeObject(GameObject& go) {
    // Swap-remove from storage; the memory stays until the end of the frame, so pointers held by the
    // walk in progress stay valid.
    const size_t i = go.storageIndex_;
    if (i >= objects_.size() || objects_[i].get() != &go)
        return;
    std::unique_ptr<Object> owned(objects_[i].release());
    // Freeing slot 1 of 5 moves the object from slot 4 into slot 1 and sets its storageIndex_ to
    // 1, so that it can be found when its own turn comes. The last slot needs no move.
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->storageIndex_ = i;
    }
    objects_.pop_back();
    graveyard_.push_back(std::move(owned));
}

void LifecycleScheduler::CarryOutDestructions(double now) {
    if (!timedDestroy_.empty()) {
        std::vector<ObjectId> due;
        std::erase_if(timedDestroy_, [&](const TimedDestroy& t) {
            if (t.due > now)
                return false;
            due.push_back(t.id);
            return true;
        });
        // Requested only after the list is filtered; they join pendingDestroy_ and go in the same
        // batch as this frame's other requests.
        for (ObjectId id : due)
            if (Object* o = Object::Find(id))
                RequestDestroy(o);
    }
    // Each round handles what the callbacks of the round before asked for. After 64 rounds the
    // rest stays queued for the next call, so callbacks that keep asking cannot hold up the frame
    // forever.
    for (int round = 0; !pendingDestroy_.empty() && round < 64; ++round) {
        auto pending = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        for (ObjectId id : pending) {
            Object* o = Object::Find(id);
            // An id that no longer resolves gives null, fails both casts and is dropped.
            if (auto* go = dynamic_cast<GameObject*>(o))
                objects.push_back(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                components.push_back(c);
        }
        DestroyNow(objects, components);
    }
}

void LifecycleScheduler::DestroyAll() {
    // An OnDestroy may make new objects; they go too, in further rounds.
    for (int round = 0; round < 64; ++round) {
        // Copied, because DestroyNow erases from the scenes' roots as it goes.
        std::vector<GameObject*> all;
        for (auto& s : scenes_)
            all.insert(all.end(), s->roots.begin(), s->roots.end());
        if (persistent_)
            all.insert(all.end(), persistent_->roots.begin(), persistent_->roots.end());
        if (all.empty())
            break;
        DestroyNow(all, {});
    }
    pendingDestroy_.clear();
    timedDestroy_.clear();
}

// ---------------------------------------------------------------------------------------------------
// Frame phases

void LifecycleScheduler::RebuildOrder() {
    orderDirty_ = false;
    updateList_.clear();
    lateUpdateList_.clear();
    fixedList_.clear();
    // Inactive objects are listed too, so activating or disabling something needs no rebuild;
    // RunCallbacks filters by flags instead.
    ForEachGameObject(true, nullptr, [&](GameObject& go) {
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

template <class Call>
void LifecycleScheduler::RunCallbacks(std::vector<Component*>& list, const char* what, Call call) {
    if (orderDirty_)
        RebuildOrder();
    // The list is not rebuilt while it is walked; components removed meanwhile keep their memory until
    // the end of the frame and are skipped by their flags.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        // enableCalled_ stands for both enabled and active, and started_ holds back callbacks
        // until RunStarts has reached the component.
        if (c->started_ && c->enableCalled_ && !c->silenced_)
            Guarded(what, c, [c, &call] { call(*c); });
    }
}

void LifecycleScheduler::RunFixedUpdate() {
    RunCallbacks(fixedList_, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

void LifecycleScheduler::RunUpdate() {
    RunCallbacks(updateList_, "Update", [](Component& c) { c.Update(); });
}

void LifecycleScheduler::RunLateUpdate() {
    RunCallbacks(lateUpdateList_, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void LifecycleScheduler::RunStarts() {
    // Taken out as a whole, so components enabled by a Start wait for the next RunStarts.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (ObjectId id : queue) {
        // The plain cast holds because WakeComponent is the only place that fills this queue, and
        // it adds component ids.
        auto* c = static_cast<Component*>(Object::Find(id));
        if (!c || c->started_ || c->silenced_)
            continue;
        c->startQueued_ = false;
        if (!c->enableCalled_)
            continue; // queued again when it is next enabled
        // Set before the call, so a component whose Start fails counts as started and still gets
        // its updates.
        c->started_ = true;
        Guarded("Start", c, [c] { c->Start(); });
    }
}

void LifecycleScheduler::SendToEnabled(const char* what, const std::function<void(Component&)>& call) {
    // Gathered first, so that a callback that changes the hierarchy does not disturb the walk.
    std::vector<Component*> targets;
    ForEachGameObject(false, nullptr, [&](GameObject& go) {
        for (auto& c : go.components_)
            if (c->enableCalled_ && !c->silenced_)
                targets.push_back(c.get());
        return true;
    });
    // Checked again at its turn, since an earlier callback may have disabled or removed the
    // component.
    for (Component* c : targets)
        if (c->IsAlive() && c->enableCalled_)
            Guarded(what, c, [&] { call(*c); });
}

void LifecycleScheduler::ForEachGameObject(bool includeInactive, const GameObject* skip,
                                           const std::function<bool(GameObject&)>& visit) const {
    // Returning false from `visit` ends the whole walk, across scenes as well. The lists are
    // walked in place, so `visit` must not change the hierarchy; SendToEnabled gathers its targets
    // first for this reason.
    std::function<bool(GameObject&)> walk = [&](GameObject& go) {
        if (go.building_ || !go.IsAlive())
            return true;
        // Nothing below an inactive object is active, so its whole subtree can be passed over.
        if (!includeInactive && !go.activeInHierarchy_)
            return true;
        if (!visit(go))
            return false;
        for (Transform* child : go.transform_->children_)
            if (!walk(child->gameObject()))
                return false;
        return true;
    };
    auto walkScene = [&](const SceneData& s) {
        for (GameObject* root : s.roots) {
            if (root == skip)
                continue;
            if (!walk(*root))
                return false;
        }
        return true;
    };
    for (auto& s : scenes_)
        if (!walkScene(*s))
            return;
    // Persistent objects come last, after those of every loaded scene, and are not reached if the
    // walk was ended earlier.
    if (persistent_)
        walkScene(*persistent_);
}

} // namespace engine
