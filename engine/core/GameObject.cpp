/*
 * Keeps a game object's own flags and layer, and hands whatever affects its lifecycle (creation,
 * attaching components, activation, messages) to the engine or its scheduler.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

GameObject* GameObject::Create(std::string name) {
    return Engine::Current().CreateGameObject(std::move(name));
}

GameObject::GameObject(std::string name) {
    SetName(std::move(name));
}

GameObject::~GameObject() = default;

Scene GameObject::scene() const {
    // With no current engine, or a handle that matches no scene, the result is a default Scene.
    Engine* e = Engine::TryCurrent();
    const LifecycleScheduler::SceneData* s = e ? e->Lifecycle().FindScene(sceneHandle_) : nullptr;
    return s ? LifecycleScheduler::HandleOf(*s) : Scene();
}

void GameObject::SetLayer(int layer) {
    // Out-of-range layers are pulled to the nearest end: 40 becomes 31 and -3 becomes 0.
    layer_ = std::clamp(layer, 0, 31);
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    for (auto& c : components_)
        if (!LifecycleScheduler::IsRemoved(*c))
            out.push_back(c.get());
    return out;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (type.Kind() != TypeKind::Component || !type.CanCreate())
        return nullptr;
    // Types derived from Transform are refused too.
    if (const TypeInfo* transform = type.Registry().Find<Transform>(); transform && type.IsA(*transform)) {
        Log::Error("\"" + name() + "\" already has its transform; a second one is not added.");
        return nullptr;
    }
    std::unique_ptr<Object> made = type.Create();
    auto* c = dynamic_cast<Component*>(made.get());
    if (!c)
        return nullptr;
    // Ownership is let go only once the cast has succeeded; on the early return above, made still
    // deletes the object.
    made.release();
    // Set before attaching, since Awake may run inside Attach and can ask for the type.
    c->SetType(&type);
    Attach(std::unique_ptr<Component>(c), type.Callbacks());
    return c;
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t callbacks) {
    Engine::Current().Lifecycle().AttachComponent(*this, std::move(component), callbacks);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Stored first, so callbacks run by the scheduler see the new flag.
    activeSelf_ = active;
    Engine::Current().Lifecycle().ActiveChanged(*this);
}

void GameObject::SendMessage(std::string_view method) {
    LifecycleScheduler::SendMessageTo(*this, method);
}

} // namespace engine
