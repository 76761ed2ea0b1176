/*
 * Connects a map marker to its experience and draws the matching look. OnEnable either refreshes a
 * marker that is already bound or lets Bind search the catalogue, and both ways end in
 * AssignAssociatedExperience, which sets the icons and texts. The catalogue is read from the
 * PlayerControllerMap on the marker manager's object, so both must exist before a marker can bind.
 * Between enablings the scene-load subscription repeats the assignment with the same experience.
 */
#include "game/Scripts/UI/ARExperienceIcon.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/map/MarkerInstance.h"
#include "engine/map/MarkerManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/TextMesh.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Managers/UIManager.h"
#include "game/Scripts/Map/PlayerControllerMap.h"
#include "game/Scripts/UI/MapScreenUI.h"
#include "game/UserManager.h"

namespace Tovik::AR {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void ARExperienceIcon::Register(engine::TypeRegistry& r) {
    r.Component<ARExperienceIcon>("ARExperienceIcon")
        .Field("unlockedIcon", &ARExperienceIcon::unlockedIcon)
        .Field("unlockedTextCanvas", &ARExperienceIcon::unlockedTextCanvas)
        .Field("unlockedText", &ARExperienceIcon::unlockedText)
        .Field("lockedIcon", &ARExperienceIcon::lockedIcon)
        .Field("lockedTextCanvas", &ARExperienceIcon::lockedTextCanvas)
        .Field("lockedText", &ARExperienceIcon::lockedText)
        .Field("associatedExperience", &ARExperienceIcon::associatedExperience)
        .Method("OnTapped", &ARExperienceIcon::OnTapped);
}

void ARExperienceIcon::OnEnable() {
    // Completion may have changed in the AR scene; removed in OnDisable.
    sceneLoaded_ = engine::Engine::Current().sceneLoaded.Connect(
        [this](engine::Scene, engine::LoadSceneMode) {
            if (associatedExperience)
                AssignAssociatedExperience(associatedExperience.Get());
        },
        this);
    // Set by name on each enabling, so the marker's object ends up on "ExperienceIcons" whatever
    // layer the template had.
    gameObject().SetLayer(engine::LayerMask::NameToLayer("ExperienceIcons"));
    // A bound marker skips the search and only recomputes its look, so it is not reported to the
    // player a second time.
    if (associatedExperience) {
        AssignAssociatedExperience(associatedExperience.Get());
        return;
    }
    Bind();
}

void ARExperienceIcon::OnDisable() {
    sceneLoaded_.Disconnect();
}

void ARExperienceIcon::Bind() {
    markerManager = engine::Engine::FindFirstObjectByType<engine::MarkerManager>();
    auto* link = gameObject().GetComponent<engine::MarkerInstance>();
    if (!markerManager || !link || !link->item())
        return; // the next enabling tries again
    const auto* owner = markerManager->gameObject().GetComponent<PlayerControllerMap>();
    if (!owner || !owner->mapExperienceList)
        return;
    // Longitude is x and latitude is y; the two subtractions below depend on that order.
    const engine::Vector2 marker = link->item()->position; // (longitude, latitude)
    for (const auto& experience : owner->mapExperienceList->Experiences()) {
        if (!experience)
            continue;
        // The catalogue's coordinates are narrowed to float before subtracting, so both sides
        // carry the same rounding and equal places give a difference of 0.
        const LatLng at = experience->ExperienceLocation();
        const float dx = marker.x - static_cast<float>(at.longitude());
        const float dy = marker.y - static_cast<float>(at.latitude());
        // Compares squares, so no root is needed: 1e-10 is a distance of 0.00001 degrees.
        // Differences of 0.000006 on both axes sum to 7.2e-11 and match; 0.000008 on both gives
        // 1.28e-10 and is skipped.
        if (dx * dx + dy * dy >= kSameLocationTolerance)
            continue;
        // Every match binds in turn: of two experiences at one place the later stays bound.
        AssignAssociatedExperience(experience.Get());
        if (auto* player = engine::Engine::FindFirstObjectByType<PlayerControllerMap>())
            player->AddExperienceMarker(&gameObject(), experience.Get());
    }
}

void ARExperienceIcon::AssignAssociatedExperience(DataAssets::ARExperience* experienceToAssign) {
    associatedExperience = experienceToAssign;
    // Null clears the binding but leaves icons and texts as they were.
    if (!experienceToAssign)
        return;
    // With no user manager the left side is true, so the marker takes the completed look and the
    // id is not looked up.
    const bool completed =
        !User::UserManager::instance ||
        User::UserManager::instance->IsExperiencecCompleted(experienceToAssign->experenceId);
    SetShown(unlockedIcon, completed);
    if (unlockedText)
        unlockedText->text = experienceToAssign->experienceName;
    SetShown(unlockedTextCanvas, completed);
    SetShown(lockedIcon, !completed);
    if (lockedText)
        lockedText->text = experienceToAssign->experienceName;
    SetShown(lockedTextCanvas, !completed);
}

// The card opens with setGuideSeen false, so leaving it does not close the first-run guide.
void ARExperienceIcon::OnTapped() {
    if (!associatedExperience || !UI::UIManager::instance || !UI::UIManager::instance->mapScreenUI)
        return;
    UI::UIManager::instance->mapScreenUI->ShowExperience(associatedExperience.Get(), false);
}

} // namespace Tovik::AR
