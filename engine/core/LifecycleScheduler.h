#pragma once
// The lifecycle scheduler: the one owner of the objects of an engine, of the scenes' lists of top-level
// objects, and of every flag the lifecycle drives (a component's awoken, enabled-called, started and
// removed states; an object's active-in-hierarchy, building and destruction states; a transform's
// links). Game objects, components and transforms tell it what changed through the few calls below
// (an object made, a component added, an active flag or an enabled flag set, a parent or a sibling
// index changed, a destruction asked for); it runs the callbacks in the order written at the top of
// Component.h, and the frame loop (Engine.h) calls its phases.
//
// Destruction (see Engine::Destroy): asked-for destructions wait in a queue; at the end of the frame
// every object of the batch is marked first, then every OnDisable runs, then every OnDestroy, then the
// objects read as absent. Their memory stays until the end of the frame, so pointers held by a walk in
// progress stay valid.

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class RoutineScheduler;
class Transform;
class TypeInfo;
class TypeRegistry;

class LifecycleScheduler {
public:
    /// One scene: its top-level objects in order, and what it was loaded from.
    struct SceneData {
        uint32_t handle = 0;
        std::string name;
        std::string key;
        int buildIndex = -1;
        bool loaded = false;
        bool persistent = false;
        std::vector<GameObject*> roots;
    };

    /// A scheduler whose new objects and transforms are typed from `types`.
    LifecycleScheduler(RoutineScheduler& routines, const TypeRegistry& types);
    ~LifecycleScheduler();
    LifecycleScheduler(const LifecycleScheduler&) = delete;
    LifecycleScheduler& operator=(const LifecycleScheduler&) = delete;

    // ---- scenes
    SceneData* FindScene(uint32_t handle) const;
    /// A new scene, after the others in load order.
    SceneData& AddScene(std::string name, std::string key, int buildIndex, bool loaded);
    /// Forgets a scene whose objects are gone.
    void RemoveScene(uint32_t handle);
    /// The scene of objects that survive scene loads, made on first use.
    SceneData& PersistentScene();
    SceneData* Persistent() const { return persistent_.get(); }
    /// Scenes in load order, the persistent one not among them.
    const std::vector<std::unique_ptr<SceneData>>& Scenes() const { return scenes_; }
    uint32_t ActiveSceneHandle() const { return activeScene_; }
    void SetActiveSceneHandle(uint32_t handle) { activeScene_ = handle; }
    static Scene HandleOf(const SceneData& scene) { return Scene(scene.handle, scene.buildIndex); }

    // ---- objects and the hierarchy
    /// A new object at the top level of `scene`; active unless a build is open.
    GameObject* CreateGameObject(std::string name, SceneData& scene);
    /// Adds `c` (overriding the per-frame `callbacks`) as the last component of `go`; it wakes at once
    /// on an active object outside a build.
    void AttachComponent(GameObject& go, std::unique_ptr<Component> c, uint8_t callbacks);
    /// The active flag of `go` was set: wakes or disables what changed below it.
    void ActiveChanged(GameObject& go);
    /// Sets the enabled flag of `c`, with OnEnable or OnDisable on an active object.
    void SetEnabled(Component& c, bool enabled);
    /// Moves `child` under `parent` (null: the top level of its scene), as the last child.
    void Reparent(Transform& child, Transform* parent);
    /// Moves `t` to `index` among its siblings (or among its scene's top-level objects).
    void SetSiblingIndex(Transform& t, int index);
    /// Moves the root object `root` to the end of `scene`'s top-level objects.
    void MoveRootToScene(GameObject& root, SceneData& scene);
    size_t GameObjectCount() const { return objects_.size(); }
    /// True while `go` was made by a build that is not closed yet (it is not visited by look-ups).
    static bool IsBuilding(const GameObject& go);

    // ---- building content
    void BeginBuild(uint32_t sceneHandle);
    /// Closes the build and wakes `roots` and everything active below them.
    void EndBuild(const std::vector<GameObject*>& roots);
    /// Destroys what a failed build made, without any callback.
    void DiscardBuild(const std::vector<GameObject*>& roots);
    bool IsBuilding() const { return buildDepth_ > 0; }
    /// The scene the open build fills (0 when none).
    uint32_t BuildScene() const { return buildScene_; }
    void SetBuildScene(uint32_t handle) { buildScene_ = handle; }

    // ---- destruction
    /// Marks `object` and queues it for the end of the frame; false when it cannot be destroyed.
    void RequestDestroy(Object* object);
    /// Queues a destruction for when scaled game time reaches `due`.
    void RequestDestroyAt(Object* object, double due);
    /// Destroys at once (a game object with everything below it, or a component).
    void DestroyImmediate(Object* object);
    /// Destroys every object of `objects` with everything below them, and removes `components`.
    void DestroyNow(std::vector<GameObject*> objects, std::vector<Component*> components);
    /// Carries out the timed destructions due by `now` and every queued one, in rounds, until none is
    /// left (a destruction asked for by an OnDestroy is carried out in the same call).
    void CarryOutDestructions(double now);
    /// Frees the memory of whatever was destroyed; no pointer from before may be used afterwards.
    void ReleaseDestroyed() { graveyard_.clear(); }
    /// Frees every object, destroyed or not, without callbacks (the last step of shut-down).
    void Clear();
    /// Destroys every object, also those made by OnDestroy callbacks on the way (shut-down).
    void DestroyAll();

    // ---- frame phases
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    /// Calls `call` on every component that is enabled on an active object, in look-up order.
    void SendToEnabled(const char* what, const std::function<void(Component&)>& call);
    /// Visits the live, built objects in look-up order (see Engine::ForEachGameObject); `skip` is left
    /// out with everything below it.
    void ForEachGameObject(bool includeInactive, const GameObject* skip,
                           const std::function<bool(GameObject&)>& visit) const;

    /// Whether `c` has been removed (or its object destroyed); removed components are skipped by every
    /// walk.
    static bool IsRemoved(const Component& c);
    /// Calls the registered no-argument method `method` on every component of `go` that has one.
    static void SendMessageTo(GameObject& go, std::string_view method);

private:
    void RebuildOrder();
    template <class Call>
    void RunCallbacks(std::vector<Component*>& list, const char* what, Call call);
    void Wake(GameObject& root);
    static void MarkActive(GameObject& root, std::vector<GameObject*>& order);
    void WakeMarked(const std::vector<GameObject*>& order);
    void WakeComponent(Component& c);
    void Deactivate(GameObject& go);
    void RemoveComponentNow(Component& c);
    void FreeObject(GameObject& go);
    void MoveToScene(GameObject& go, uint32_t sceneHandle);
    /// Closes one level of build and returns every object below `roots`, roots included.
    std::vector<GameObject*> CloseBuild(const std::vector<GameObject*>& roots);
    static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);

    RoutineScheduler& routines_;
    const TypeInfo* gameObjectType_;
    const TypeInfo* transformType_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<SceneData>> scenes_; // load order; the persistent scene is kept apart
    std::unique_ptr<SceneData> persistent_;
    uint32_t activeScene_ = 0;
    uint32_t nextSceneHandle_ = 1;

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
    int buildDepth_ = 0;
    uint32_t buildScene_ = 0;
};

} // namespace engine
