#pragma once
// Game objects: a name, a tag, a layer, an active flag, a transform and components.

#include "engine/core/Component.h"
#include "engine/core/LifecycleScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject final : public Object {
public:
    /// Creates an active object with only a transform at the top level of the active scene.
    static GameObject* Create(std::string name = "GameObject");
    ~GameObject() override;

    Transform& transform() const { return *transform_; }

    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// True when the object and all its parents are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object. Components below it get OnEnable (and Awake the first
    /// time) or OnDisable at once; routines of components that become inactive end. Setting the value
    /// it already has does nothing.
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    /// Layer index 0..31; content names layers (see LayerNames in the content module).
    int layer() const { return layer_; }
    void SetLayer(int layer);

    /// True once a destruction has been asked for (it is carried out at the end of the frame).
    bool IsBeingDestroyed() const { return destroyRequested_; }

    /// The scene this object belongs to.
    Scene scene() const;

    /// Adds a component of type T; on an active object its Awake and OnEnable run inside the call.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    /// Adds a component of a registered type by its type information; null for a type that is not a
    /// component.
    Component* AddComponent(const TypeInfo& type);

    /// The first component of type T on this object, enabled or not; null when none.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// The first T on this object or below it, depth first. Only objects active in the hierarchy are
    /// searched unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first T on this object or above it.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// The components in order, the transform first.
    std::vector<Component*> components() const;

    /// Calls the method registered as `method` (taking no argument) on every component of this object
    /// that has one, enabled or not. An object without a receiver is no error.
    void SendMessage(std::string_view method);

private:
    // The lifecycle scheduler makes game objects and is the one writer of their hierarchy and
    // lifecycle state (see LifecycleScheduler.h).
    friend class LifecycleScheduler;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component, uint8_t callbacks);
    template <class T, class F>
    static bool VisitDepthFirst(const GameObject& root, bool includeInactive, F&& f);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    uint32_t sceneHandle_ = 0;
    size_t storageIndex_ = 0;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;
    bool destroyRequested_ = false;
    bool dying_ = false;     // its destruction is being carried out
    bool batchMark_ = false; // scratch flag of DestroyNow
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    static_assert(!std::is_base_of_v<Transform, T>, "every object already has its one transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if (const TypeInfo* type = TypeOf<T>())
        raw->SetType(type);
    Attach(std::move(component), Component::CallbacksOf<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!LifecycleScheduler::IsRemoved(*c))
            if (T* t = dynamic_cast<T*>(c.get()))
                return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!LifecycleScheduler::IsRemoved(*c))
            if (T* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
    return out;
}

template <class T, class F>
bool GameObject::VisitDepthFirst(const GameObject& root, bool includeInactive, F&& f) {
    if (!includeInactive && !root.activeInHierarchy_)
        return true;
    if (!f(root))
        return false;
    for (Transform* child : root.transform_->children())
        if (!VisitDepthFirst<T>(child->gameObject(), includeInactive, f))
            return false;
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst<T>(*this, includeInactive, [&](const GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitDepthFirst<T>(*this, includeInactive, [&](const GameObject& go) {
        for (T* t : go.GetComponents<T>())
            out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (!includeInactive && !go.activeInHierarchy_)
            continue;
        if (T* c = go.GetComponent<T>())
            return c;
    }
    return nullptr;
}

} // namespace engine
