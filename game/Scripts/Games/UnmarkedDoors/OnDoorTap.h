#pragma once
// The tap on a door, on the door's collider. Enabling it switches on the engine-wide setting that lets
// ray queries, and so presses on colliders, hit trigger volumes (the next scene load switches it off).
// A press logs "Door Tapped"; while the game allows play and its tap lock is free, it plays the door's
// timeline and hands the door to UnmarkedDoorsManager::OnDoorTapped.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/WorldPointerHandler.h"

namespace engine {
class GameObject;
class TimelinePlayer;
class TypeRegistry;
} // namespace engine

namespace Tovik::Games {

class OnDoorTap : public engine::Behaviour, public engine::WorldPointerHandler {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The door as its pair lists it.
    engine::Ref<engine::GameObject> doorRoot;
    /// The door's timeline player (the knock); a door without one plays nothing.
    engine::Ref<engine::TimelinePlayer> playableDirector;

    void OnEnable() override;
    void OnPointerDown(const engine::WorldPointerEventData& data) override;
};

} // namespace Tovik::Games
