/*
 * Turns a press on a door's collider into a move of the doors game, after checking that play is
 * allowed and no earlier tap is still being resolved.
 */
#include "game/Scripts/Games/UnmarkedDoors/OnDoorTap.h"

#include "engine/anim/TimelinePlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/Games/UnmarkedDoors/UnmarkedDoorsManager.h"

namespace Tovik::Games {

void OnDoorTap::Register(engine::TypeRegistry& r) {
    r.Component<OnDoorTap>("OnDoorTap")
        .Field("doorRoot", &OnDoorTap::doorRoot)
        .Field("playableDirector", &OnDoorTap::playableDirector);
}

void OnDoorTap::OnEnable() {
    engine::Physics::SetQueriesHitTriggers(true);
}

void OnDoorTap::OnPointerDown(const engine::WorldPointerEventData&) {
    engine::Log::Message("Door Tapped");
    GameManager* game = GameManager::instance.Get();
    if (!game || !game->allowGameplay)
        return;
    auto* doors = game->gameObject().GetComponent<UnmarkedDoorsManager>();
    if (!doors) {
        engine::Log::Warning("The game manager is not the doors game; the door tap is ignored.");
        return;
    }
    // Tested before the timeline starts, so a tap during the lock neither knocks nor reaches the
    // manager.
    if (doors->IsTapLocked())
        return;
    // The knock plays before the manager judges the tap, so a door whose glow is already lit still
    // knocks although the manager then ignores it.
    if (playableDirector)
        playableDirector->Play();
    doors->OnDoorTapped(doorRoot.Get());
}

} // namespace Tovik::Games
