/*
 * Fills one list card from an experience and answers its buttons. ApplyExperience picks the face
 * by completion, sets the texts and the picture, and then lets the boss rule override what
 * completion has shown. It also stores the experience, which the click handlers read later, so a
 * click acts on the experience applied last. The handlers pass the work on: FindRoute to the map
 * manager or the panel manager, the two collectable handlers through OpenCollectable to the scene
 * state.
 */
#include "game/Scripts/UI/Progress/ExperienceCard.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/MapManager.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/Scripts/Managers/UIManager.h"
#include "game/Scripts/UI/MapScreenUI.h"
#include "game/UserManager.h"

#include <string>

using Tovik::DataAssets::ARExperience;

namespace {

// Card parts are optional: this helper and the ones below skip an empty reference. This overload
// takes a component and switches the whole object that carries it.
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (part)
        part->gameObject().SetActive(shown);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetText(const engine::Ref<engine::UiText>& text, const std::string& value) {
    if (text)
        text->text = value;
}

/// Adds `method` of `card` to the button's clicks once, however often the card is filled.
void OnClick(const engine::Ref<engine::Button>& button, ExperienceCard* card,
             void (ExperienceCard::*method)()) {
    if (!button)
        return;
    // On the first fill there is nothing to remove; on a later one this takes out the pair added
    // before, so that one click still runs the method once.
    button->onClick.RemoveListener(card, method);
    button->onClick.AddListener(card, method);
}

// Gives false when the settings or the catalogue are missing, so a boss card then counts as
// locked.
bool BossUnlocked() {
    const Tovik::GlobalSettings* settings = Tovik::GlobalSettings::instance.Get();
    return settings && settings->aRExperienceList && settings->aRExperienceList->IsBossUnlocked();
}

} // namespace

void ExperienceCard::Register(engine::TypeRegistry& r) {
    r.Component<ExperienceCard>("ExperienceCard")
        .Field("title", &ExperienceCard::title)
        .Field("description", &ExperienceCard::description)
        .Field("backgroundImg", &ExperienceCard::backgroundImg)
        .Field("lockIndexLocked", &ExperienceCard::lockIndexLocked)
        .Field("lockIndexUnlocked", &ExperienceCard::lockIndexUnlocked)
        .Field("lockedLayout", &ExperienceCard::lockedLayout)
        .Field("unlockedLayout", &ExperienceCard::unlockedLayout)
        .Field("toMapButton", &ExperienceCard::toMapButton)
        .Field("routeOrPlayButton", &ExperienceCard::routeOrPlayButton)
        .Field("collectableButton", &ExperienceCard::collectableButton)
        .Field("bossLockedWarning", &ExperienceCard::bossLockedWarning)
        .Field("extraBossCollectableButton", &ExperienceCard::extraBossCollectableButton)
        .Field("aRExperience", &ExperienceCard::aRExperience)
        .Method("FindRoute", &ExperienceCard::FindRoute)
        .Method("StartARCollectable", &ExperienceCard::StartARCollectable)
        .Method("StartBossExtraCollectable", &ExperienceCard::StartBossExtraCollectable)
        .Method("StartGame", &ExperienceCard::StartGame)
        .Method("GoToMap", &ExperienceCard::GoToMap);
}

// The order of the steps matters: completion may show the collectable button, and the boss step
// further down may hide it again. A null experience leaves the texts and faces as they were, but
// the stored reference is then empty and the click handlers do nothing.
void ExperienceCard::ApplyExperience(ARExperience* experience, int index, int count) {
    aRExperience = experience;
    if (!experience)
        return;
    // The index starts at 0 and the counter at 1, so index 2 in a list of 11 gives "3/11".
    const std::string counter = std::to_string(index + 1) + "/" + std::to_string(count);
    const Tovik::User::UserManager* users = Tovik::User::UserManager::instance.Get();
    const bool completed = users && users->IsExperiencecCompleted(experience->experenceId);
    // Stays null when the card has no extra button or that button has no parent; no visibility is
    // changed for it then.
    engine::GameObject* extraHolder = nullptr;
    if (extraBossCollectableButton)
        if (engine::Transform* parent = extraBossCollectableButton->gameObject().transform().parent())
            extraHolder = &parent->gameObject();

    SetShown(lockedLayout, !completed);
    SetShown(unlockedLayout, completed);
    // Only the counter on the face being shown is written; the one on the hidden face keeps its
    // old text.
    SetText(completed ? lockIndexUnlocked : lockIndexLocked, counter);
    SetShown(collectableButton, completed);
    if (completed)
        OnClick(collectableButton, this, &ExperienceCard::StartARCollectable);
    const bool extraShown = completed && experience->isBossLevel;
    if (extraHolder)
        extraHolder->SetActive(extraShown);
    if (extraShown)
        OnClick(extraBossCollectableButton, this, &ExperienceCard::StartBossExtraCollectable);

    SetText(title, experience->experienceName);
    SetText(description, experience->experienceDescription);
    if (backgroundImg)
        backgroundImg->texture = experience->experienceImage;

    // The label tests the same "avatar" key as FindRoute, so it names what a click will do. It is
    // read when the card is filled, so an avatar stored later changes the label only at the next
    // fill.
    if (routeOrPlayButton)
        if (auto* label = routeOrPlayButton->gameObject().GetComponentInChildren<engine::UiText>(true))
            label->text = engine::SettingsStore::HasKey("avatar") ? "How to get there" : "Start Map";

    // Comes after the completion step so that the lock wins: a completed boss that counts as
    // locked keeps its completed face but loses the collectable button shown above.
    if (experience->isBossLevel && !BossUnlocked()) {
        SetShown(routeOrPlayButton, false);
        SetShown(collectableButton, false);
        SetShown(bossLockedWarning, true);
    } else {
        SetShown(bossLockedWarning, false);
    }
    // Both buttons run the same handler. They are bound for a locked boss as well, where only the
    // route button has been hidden.
    OnClick(routeOrPlayButton, this, &ExperienceCard::FindRoute);
    OnClick(toMapButton, this, &ExperienceCard::FindRoute);
}

void ExperienceCard::FindRoute() {
    if (!aRExperience)
        return;
    if (engine::SettingsStore::HasKey("avatar")) {
        // Nothing has been unloaded at this point, so the progress panel stays open when the map
        // cannot be shown.
        if (!Tovik::Maps::MapManager::instance) {
            engine::Log::Error("There is no map manager; the map cannot show " +
                               aRExperience->experienceName);
            return;
        }
        Tovik::Maps::MapManager::instance->ShowLocation(aRExperience->ExperienceLocation(), true);
        return;
    }
    Tovik::UI::UIManager* ui = Tovik::UI::UIManager::instance.Get();
    // Checked before the progress panel is unloaded, since the same manager is needed to open the
    // map in its place.
    if (!ui) {
        engine::Log::Error("There is no panel manager; the map cannot open");
        return;
    }
    ui->UnloadPanel("progress", true);
    if (!MapScreenUI::instance)
        ui->LoadPanelFromName("map", true, false);
}

void ExperienceCard::StartARCollectable() {
    OpenCollectable(false);
}

void ExperienceCard::StartBossExtraCollectable() {
    OpenCollectable(true);
}

// The shared body of the two collectable handlers; `extra` is handed on to the scene state to tell
// the rewards apart. The experience is tested here because the buttons stay bound when a card is
// later given a null one.
void ExperienceCard::OpenCollectable(bool extra) {
    if (!aRExperience)
        return;
    Tovik::Managers::OnSceneLoadedState* state = Tovik::Managers::OnSceneLoadedState::instance.Get();
    if (!state) {
        engine::Log::Error("There is no scene state; the collectable of " + aRExperience->experienceName +
                           " cannot be shown");
        return;
    }
    state->ChangeToARCollectableScene(aRExperience.Get(), extra);
}
