#pragma once
// Components and their lifecycle.
//
// A component lives on one game object. The engine calls its lifecycle callbacks in this order:
//
//   Awake       once, when its object is first active in the hierarchy (also when the component itself
//               is disabled). Runs inside the call that made it so: instancing a template, adding the
//               component, activating a hierarchy, loading a scene.
//   OnEnable    right after Awake, and each time the component becomes enabled on an active object.
//               Awake and OnEnable run per component: A.Awake, A.OnEnable, then B.Awake, B.OnEnable.
//   Start       once, in the Start phase of the first frame that begins with the component enabled on an
//               active object, before its first FixedUpdate and Update. Never for a component that is
//               never enabled.
//   FixedUpdate each fixed step of the frame, once started.
//   Update      each frame, once started, while enabled on an active object.
//   LateUpdate  each frame after every Update and the frame's routines, delayed calls and animations.
//   OnDisable   when the component is disabled, its object deactivated, or before OnDestroy. Only after
//               an OnEnable.
//   OnDestroy   when the component or its object is destroyed, or its scene unloaded. Only after Awake.
//   OnApplicationPause / OnApplicationFocus  when the application is really paused, resumed, loses or
//               regains focus; never synthesised at start-up or at a scene load.
//
// Decisions:
//   1. Order across objects: hierarchy pre-order, root objects in scene order, scenes in load order with
//      the scene of objects that survive scene loads last; on one object, components in their order on
//      it.
//   2. When a scene loads, every object of it exists before the first Awake; the scene-loaded event
//      follows the Awake and OnEnable of all of them, and Start comes on their first frame. An object
//      made by an OnDisable or OnDestroy of the scene it replaces belongs to the new scene and wakes
//      with it.
//   3. A component removed at once from inside its own Awake or OnEnable gets no further callback: no
//      OnEnable, Start, Update, OnDisable or OnDestroy.
//   4. A component that destroys its whole object at once (DestroyImmediate) from inside its own Awake
//      or OnEnable is torn down with the object like every component that woke: OnDisable if its
//      OnEnable ran, then OnDestroy, after the OnDisable of all of them. Its later siblings never wake:
//      no callback at all. (Unlike 3, the component does not leave on its own: the object goes, and
//      every Awake is paired with an OnDestroy, every OnEnable with an OnDisable.)
//   5. A fault raised by a callback ends that callback only; it is logged and the frame goes on (see
//      Guard.h).

#include "engine/core/Object.h"

#include <cstdint>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class TypeRegistry;

/// Which per-frame callbacks a component type overrides; the engine calls only those.
enum CallbackMask : uint8_t {
    kCallsUpdate = 1,
    kCallsLateUpdate = 2,
    kCallsFixedUpdate = 4,
};

class Component : public Object {
public:
    Component();
    ~Component() override;

    /// The object this component is on. Valid for the component's whole life.
    GameObject& gameObject() const { return *gameObject_; }
    /// The transform of that object.
    Transform& transform() const;

    /// Whether the component's own flag is set. Transforms are always enabled.
    bool enabled() const { return enabled_; }
    /// True when the component is enabled and its object active in the hierarchy (OnEnable has run
    /// and OnDisable has not).
    bool isActiveAndEnabled() const { return enableCalled_; }

    /// True once a destruction has been asked for (it is carried out at the end of the frame).
    bool IsBeingDestroyed() const { return destroyRequested_; }

    // Lifecycle callbacks; see the top of this file. Public so that the engine can tell which ones a
    // type overrides; game code never calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }

    /// The per-frame callbacks type T overrides.
    template <class T>
    static constexpr uint8_t CallbacksOf();

protected:
    void SetEnabledFlag(bool enabled);

private:
    // The lifecycle scheduler is the one writer of these flags (see LifecycleScheduler.h).
    friend class LifecycleScheduler;

    GameObject* gameObject_ = nullptr;
    uint8_t callbacks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool inOwnWake_ = false;
    bool silenced_ = false; // removed from inside its own Awake or OnEnable: no further callbacks
    bool destroyRequested_ = false;
    bool removed_ = false;
};

namespace detail {
// A type overrides a callback when naming it through the type does not give Component's own member;
// an override declared protected or private cannot be named from here, which also means it is there.
template <class T>
constexpr bool OverridesUpdate() {
    if constexpr (requires { &T::Update; })
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    return true;
}
template <class T>
constexpr bool OverridesLateUpdate() {
    if constexpr (requires { &T::LateUpdate; })
        return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    return true;
}
template <class T>
constexpr bool OverridesFixedUpdate() {
    if constexpr (requires { &T::FixedUpdate; })
        return !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    return true;
}
} // namespace detail

template <class T>
constexpr uint8_t Component::CallbacksOf() {
    uint8_t mask = 0;
    if (detail::OverridesUpdate<T>())
        mask |= kCallsUpdate;
    if (detail::OverridesLateUpdate<T>())
        mask |= kCallsLateUpdate;
    if (detail::OverridesFixedUpdate<T>())
        mask |= kCallsFixedUpdate;
    return mask;
}

} // namespace engine
