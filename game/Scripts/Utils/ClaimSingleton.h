#pragma once
// The opening the game's singleton managers share, called first thing in their Awake or OnEnable.
// The first copy to get there takes `instance` when it is empty or names a destroyed component (the
// one of a previous load of its scene); a copy that finds a live instance removes itself at once (its
// component, or its whole object) and takes no further part. A manager kept for the run moves its
// object to the scene that is never unloaded.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tovik::Utils {

/// What a copy that finds a live instance removes.
enum class SingletonCopy { RemovesComponent, RemovesObject };
/// How long the instance's object lives: with its scene, or for the whole run.
enum class SingletonLifetime { Scene, Run };

/// Claims `instance` for `self`. True when it did; false when a live instance holds it, and then
/// `self` (and, with RemovesObject, its object) is destroyed already: the caller returns at once.
template <class T>
bool ClaimSingleton(engine::Ref<T>& instance, T* self, SingletonLifetime lifetime, SingletonCopy copy) {
    if (instance) {
        if (copy == SingletonCopy::RemovesObject)
            engine::Engine::DestroyImmediate(&self->gameObject());
        else
            engine::Engine::DestroyImmediate(self);
        return false;
    }
    instance = self;
    if (lifetime == SingletonLifetime::Run)
        engine::Engine::DontDestroyOnLoad(&self->gameObject());
    return true;
}

} // namespace Tovik::Utils
