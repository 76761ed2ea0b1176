/*
 * Drives the map screen through three linked flows: avatar choice, first-run guides and the
 * experience card. SkipAvatar is the single way into the Map state and starts the guides;
 * RefreshGuides shows the first unseen one, and CloseGuide stores it and calls RefreshGuides
 * again, which forms the chain. The guide at index 1 also opens a card, whose buttons lead back
 * into CloseGuide. The settings store is the source of truth for what was seen, while map work is
 * passed to MapManager, whose map object may arrive later than this screen.
 */
#include "game/Scripts/UI/MapScreenUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/SettingsStore.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/WebBrowser.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/MapManager.h"
#include "game/Scripts/Map/AvatarSelection.h"
#include "game/Scripts/Map/PlayerControllerMap.h"
#include "game/UserManager.h"

#include <algorithm>
#include <cctype>

using Tovik::DataAssets::ARExperience;
using Tovik::Maps::MapManager;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

std::string SeenKey(int index) {
    return "seen_" + std::to_string(index);
}

/// A settings flag read without regard to case; absent reads false.
bool StoredFlag(const std::string& key) {
    // A missing key means "not seen yet", which is what makes the guides show on a first run.
    if (!engine::SettingsStore::HasKey(key))
        return false;
    // CloseGuide writes "True", which is lowered to "true" and matches; other texts, such as "1",
    // read as false.
    std::string value = engine::SettingsStore::GetString(key);
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative numbers,
    // for which its result is undefined.
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "true";
}

/// The avatar choice of the loaded map object; null while there is none.
AvatarSelection* LoadedAvatarSelection() {
    // The map object loads in the background, so callers must expect null and ask again instead of
    // keeping an early answer.
    if (!MapManager::instance || !MapManager::instance->loadedMap)
        return nullptr;
    return MapManager::instance->loadedMap->GetComponent<AvatarSelection>();
}

/// The first player on the map on an active object.
Tovik::PlayerControllerMap* ActivePlayer() {
    return engine::Engine::FindFirstObjectByType<Tovik::PlayerControllerMap>();
}

} // namespace

void MapScreenUI::Guide::Register(engine::TypeRegistry& r) {
    r.Record<Guide>("MapScreenUI.Guide")
        .Field("guideObject", &Guide::guideObject)
        .Field("button", &Guide::button)
        .Field("seen", &Guide::seen);
}

void MapScreenUI::SelectedExperienceRef::Register(engine::TypeRegistry& r) {
    using S = SelectedExperienceRef;
    r.Record<S>("MapScreenUI.SelectedExperienceRef")
        .Field("rootObject", &S::rootObject)
        .Field("experienceCount", &S::experienceCount)
        .Field("title", &S::title)
        .Field("body", &S::body)
        .Field("bossLockedText", &S::bossLockedText)
        .Field("continueButton", &S::continueButton)
        .Field("closeButton", &S::closeButton)
        .Field("continueButtonDefaultText", &S::continueButtonDefaultText)
        .Field("continueButtonScanText", &S::continueButtonScanText)
        .Field("backgroundImg", &S::backgroundImg)
        .Field("loadedExperience", &S::loadedExperience);
}

void MapScreenUI::BottomButtonsRef::Register(engine::TypeRegistry& r) {
    using B = BottomButtonsRef;
    r.Record<B>("MapScreenUI.BottomButtonsRef")
        .Field("container", &B::container)
        .Field("share", &B::share)
        .Field("portals", &B::portals)
        .Field("gps", &B::gps)
        .Field("Scan", &B::Scan);
}

void MapScreenUI::Register(engine::TypeRegistry& r) {
    // The records and the enum are registered ahead of the component because its fields are of
    // these types.
    Guide::Register(r);
    SelectedExperienceRef::Register(r);
    BottomButtonsRef::Register(r);
    r.Enum<UIState>("MapScreenUI.UIState")
        .Value("AvatarSelection", UIState::AvatarSelection)
        .Value("Map", UIState::Map)
        .Value("Portals", UIState::Portals);
    r.Component<MapScreenUI>("MapScreenUI")
        .Field("layoutGroup", &MapScreenUI::layoutGroup)
        .Field("uIState", &MapScreenUI::uIState)
        .Field("guideOrder", &MapScreenUI::guideOrder)
        .Field("selectedExperience", &MapScreenUI::selectedExperience)
        .Field("bottomButtons", &MapScreenUI::bottomButtons)
        .Field("bottomPaddingWithoutToolbar", &MapScreenUI::bottomPaddingWithoutToolbar)
        .Field("avatarSelectionRoot", &MapScreenUI::avatarSelectionRoot)
        .Field("avatarName", &MapScreenUI::avatarName)
        .Field("nextAvatarButton", &MapScreenUI::nextAvatarButton)
        .Field("previousAvatarButton", &MapScreenUI::previousAvatarButton)
        .Field("avatarSelectionNextBtn", &MapScreenUI::avatarSelectionNextBtn)
        .Field("popup", &MapScreenUI::popup)
        .Field("shareTitle", &MapScreenUI::shareTitle)
        .Field("shareAddress", &MapScreenUI::shareAddress)
        .Field("surveyAddress", &MapScreenUI::surveyAddress)
        .Method("SkipAvatar", &MapScreenUI::SkipAvatar)
        .Method("ShowAvatarSelection", &MapScreenUI::ShowAvatarSelection)
        .Method("RefreshLayout", &MapScreenUI::RefreshLayout)
        .Method("OpenSurvey", &MapScreenUI::OpenSurvey)
        .Method("CloseGuide", &MapScreenUI::CloseGuide);
}

void MapScreenUI::Awake() {
    // A second screen removes itself before it requests the map or attaches actions, so the
    // registered one stays in charge.
    if (instance) {
        engine::Engine::DestroyImmediate(this);
        return;
    }
    instance = this;
    if (MapManager::instance)
        MapManager::instance->RequestMap();
    else
        engine::Log::Error("There is no map manager; the map screen shows no map.");

    // The screen's own actions; removed in OnDisable. The progress button ("portals") carries its
    // content binding only.
    auto attach = [this](const engine::Ref<engine::Button>& button, void (MapScreenUI::*action)()) {
        // A button not set in the content is skipped. The connection is kept so that OnDisable can
        // drop it.
        if (button)
            attached_.push_back(button->onClick.Connect(this, action));
    };
    attach(bottomButtons.share, &MapScreenUI::Share);
    attach(bottomButtons.gps, &MapScreenUI::GpsButton);
    attach(bottomButtons.Scan, &MapScreenUI::ScanButton);
    attach(avatarSelectionNextBtn, &MapScreenUI::ConfirmAvatar);
    attach(nextAvatarButton, &MapScreenUI::NextAvatar);
    attach(previousAvatarButton, &MapScreenUI::PreviousAvatar);
    for (size_t i = 0; i < guideOrder.size(); ++i) {
        // The action captures the index, not this reference, because the index also forms the
        // settings key.
        Guide& guide = guideOrder[i];
        if (guide.button)
            attached_.push_back(
                guide.button->onClick.Connect([this, i] { CloseGuide(static_cast<int>(i)); }, this));
        // Every guide is hidden before the choice below, since SkipAvatar may show the one that is
        // due; hiding later would remove it again.
        SetShown(guide.guideObject, false);
    }

    // A first opening (no avatar stored) is the avatar choice; the guides and the survey follow its
    // confirm. Every later opening goes straight to the map.
    if (engine::SettingsStore::HasKey("avatar"))
        SkipAvatar(false);
    else
        ShowAvatarSelection();
}

void MapScreenUI::OnDisable() {
    // The counterpart of RequestMap in Awake: the map is let go when the screen is disabled.
    if (MapManager::instance)
        MapManager::instance->DismissMap();
    attached_.clear();
    cardContinue_.Disconnect();
    cardClose_.Disconnect();
}

void MapScreenUI::SkipAvatar(bool animateCam) {
    engine::Log::Message("Skipping avatar selection");
    SetShown(selectedExperience.rootObject, false);
    SetShown(bottomButtons.container, true);
    SetShown(avatarSelectionRoot, false);
    // True when an avatar was just confirmed and the camera still has to leave it; Awake passes
    // false. A missing avatar choice is logged, and the switch to the Map state goes on
    // regardless.
    if (animateCam) {
        if (AvatarSelection* avatars = LoadedAvatarSelection())
            avatars->AnimateToOrbit();
        else
            engine::Log::Error("There is no avatar choice on the map; the view stays where it is.");
    }
    uIState = UIState::Map;
    RefreshGuides();
    if (!Tovik::User::UserManager::instance)
        return; // no progress to ask: no survey
    // The survey pop-up needs full completion and no "seen-survey" key. The key is written as the
    // pop-up is shown, not when the survey is opened, so a player who ignores it is not asked
    // again. Its presence alone counts, not its text.
    if (Tovik::User::UserManager::instance->HasCompletedAll() &&
        !engine::SettingsStore::HasKey("seen-survey")) {
        SetShown(popup, true);
        engine::SettingsStore::SetString("seen-survey", "True");
    }
}

// Rereads every flag from the store, so a seen value that was set only in memory is lost here.
// With "seen_0" stored and "seen_1" absent, the guide at index 1 is due. When all are seen nothing
// is shown.
void MapScreenUI::RefreshGuides() {
    for (size_t i = 0; i < guideOrder.size(); ++i)
        guideOrder[i].seen = StoredFlag(SeenKey(static_cast<int>(i)));
    const auto due =
        std::find_if(guideOrder.begin(), guideOrder.end(), [](const Guide& g) { return !g.seen; });
    if (due == guideOrder.end())
        return;
    SetShown(due->guideObject, true);
    // Index 1 is the guide that goes with the card. While a handle is held no second wait is
    // started, though this method can run several times before the map is ready.
    if (due - guideOrder.begin() == 1 && !guideCard_)
        guideCard_ = StartRoutine(GuideCardWhenReady());
}

engine::Routine MapScreenUI::GuideCardWhenReady() {
    // The nearest experience needs the player's position: wait for the map object and its player
    // marker (the map loads in the background on its first opening).
    auto ready = [] {
        const Tovik::PlayerControllerMap* player = ActivePlayer();
        return player && player->playerMarker;
    };
    if (!ready())
        co_await engine::WaitUntil(ready);
    guideCard_ = {};
    // Checked after the wait because the player may have closed the guide meanwhile; the size test
    // comes first so that index 1 exists when it is read.
    if (guideOrder.size() < 2 || guideOrder[1].seen || !Tovik::GlobalSettings::instance ||
        !Tovik::GlobalSettings::instance->aRExperienceList)
        co_return;
    float distance = 0;
    // The player is used without a null check because the wait above ends only once ActivePlayer
    // finds one.
    ARExperience* nearest = Tovik::GlobalSettings::instance->aRExperienceList->GetNearestExperience(
        ActivePlayer()->GetPlayerLocation(), distance);
    if (nearest) // none with an empty catalogue
        ShowExperience(nearest, true);
}

void MapScreenUI::CloseGuide(int index) {
    engine::Log::Message("Closing guide:" + std::to_string(index));
    // The method can be called from a content event with any number, so an index outside the list
    // is ignored and stores nothing.
    if (index < 0 || static_cast<size_t>(index) >= guideOrder.size())
        return;
    // The card belongs to this guide, so closing the guide by its own button must hide the card
    // too.
    if (index == 1)
        SetShown(selectedExperience.rootObject, false);
    Guide& guide = guideOrder[static_cast<size_t>(index)];
    guide.seen = true;
    SetShown(guide.guideObject, false);
    // Must be stored before RefreshGuides, which reads the flags back from the store. Closing
    // guide 0 writes "seen_0" as "True", and the refresh then moves on to guide 1 if it is unseen.
    engine::SettingsStore::SetString(SeenKey(index), "True");
    RefreshGuides();
}

// Fills and opens the one card object, replacing whatever experience it showed. It serves both a
// tapped marker and the guide at index 1, and setGuideSeen tells them apart when the card is left.
void MapScreenUI::ShowExperience(ARExperience* experience, bool setGuideSeen) {
    if (!experience)
        return;
    SelectedExperienceRef& card = selectedExperience;
    SetShown(card.rootObject, true);
    // Kept for OnContinueButton, which reads the destination from here.
    card.loadedExperience = experience;
    if (card.title)
        card.title->SetText(experience->experienceName);
    if (card.body)
        card.body->SetText(experience->experienceDescription);
    if (card.backgroundImg)
        SetRawImageKeepAspect(*card.backgroundImg, experience->ExperienceImage());
    RefreshLayout();

    // Asked once for this card: a player who walks into range keeps this card's answer.
    const bool inRange = MapManager::instance && MapManager::instance->IsPlayerNearLocation(
                                                     LatLng(experience->latitude, experience->longitude));
    if (card.continueButton) {
        if (auto* label = card.continueButton->gameObject().GetComponentInChildren<engine::UiText>(true))
            label->SetText(inRange ? card.continueButtonScanText : card.continueButtonDefaultText);
        // Assigning over the old connection replaces the previous card's action; if both stayed
        // attached, one press would also run the earlier card's answer.
        cardContinue_ = card.continueButton->onClick.Connect(
            [this, inRange, setGuideSeen] { OnContinueButton(inRange, setGuideSeen); }, this);
    }
    if (card.closeButton)
        cardClose_ = card.closeButton->onClick.Connect(
            [this, setGuideSeen] {
                SetShown(selectedExperience.rootObject, false);
                if (setGuideSeen)
                    CloseGuide(1);
            },
            this);

    // Locked needs a boss experience and a catalogue that reports the boss as not unlocked.
    // Without global settings or a catalogue the card counts as unlocked.
    const bool locked = experience->isBossLevel && Tovik::GlobalSettings::instance &&
                        Tovik::GlobalSettings::instance->aRExperienceList &&
                        !Tovik::GlobalSettings::instance->aRExperienceList->IsBossUnlocked();
    // Set on every card, not only on locked ones, because an earlier boss card may have left the
    // button hidden.
    if (card.continueButton)
        card.continueButton->gameObject().SetActive(!locked);
    SetShown(card.bossLockedText, locked);
}

// Acts on the range answer taken when the card opened, so the action agrees with the button's
// label: in range it starts scanning, otherwise it shows the way to the experience.
void MapScreenUI::OnContinueButton(bool inRange, bool setGuideSeen) {
    SetShown(selectedExperience.rootObject, false);
    ARExperience* experience = selectedExperience.loadedExperience.Get();
    if (inRange) {
        engine::Log::Message("Start scanning");
        if (MapManager::instance)
            MapManager::instance->StartScanning();
    } else {
        engine::Log::Message("Show route to location");
        if (MapManager::instance && experience)
            MapManager::instance->ShowLocation(LatLng(experience->latitude, experience->longitude), false);
    }
    // Comes last because closing the guide also shows the next one that is due.
    if (setGuideSeen)
        CloseGuide(1);
}

// Gives the picture its texture and matches the fitter to the texture's proportions. The fitter is
// switched off while the size is set and switched back on once the new ratio is known.
void MapScreenUI::SetRawImageKeepAspect(engine::RawImage& image, engine::Texture* texture) {
    engine::GameObject& object = image.gameObject();
    auto* fitter = object.GetComponent<engine::RatioFitter>();
    if (fitter)
        fitter->aspectMode = engine::RatioFitter::AspectMode::None;
    object.SendMessage("Reset");
    image.texture = texture;
    image.SetNativeSize();
    if (fitter) {
        // The height test prevents a division by zero, and without a texture the former ratio
        // stays. The casts keep the fraction: 1920 by 1080 gives about 1.78, where whole numbers
        // would give 1.
        if (texture && texture->height > 0)
            fitter->aspectRatio = static_cast<float>(texture->width) / static_cast<float>(texture->height);
        fitter->aspectMode = engine::RatioFitter::AspectMode::EnvelopeParent;
    }
}

void MapScreenUI::RefreshLayout() {
    if (!layoutGroup)
        return;
    // Looks at the bar's own active flag, so call this again after showing or hiding the bar. A
    // bar that is not set counts as hidden and gets the larger padding.
    const bool barShown = bottomButtons.container && bottomButtons.container->activeSelf();
    layoutGroup->padding.bottom = barShown ? 0 : bottomPaddingWithoutToolbar;
}

void MapScreenUI::OpenSurvey() {
    engine::WebBrowser::Open(surveyAddress);
}

void MapScreenUI::ShowAvatarSelection() {
    StartRoutine(AvatarSelectionWhenLoaded());
}

// Changes nothing on screen until the map object carries an avatar choice, because the name and
// the next and previous buttons need its models.
engine::Routine MapScreenUI::AvatarSelectionWhenLoaded() {
    auto loaded = [] { return LoadedAvatarSelection() != nullptr; };
    if (!loaded())
        co_await engine::WaitUntil(loaded);
    SetShown(selectedExperience.rootObject, false);
    SetShown(bottomButtons.container, false);
    SetShown(avatarSelectionRoot, true);
    ShowAvatarName();
    uIState = UIState::AvatarSelection;
}

// The label is the name of the selected avatar's object, so renaming that object in the content
// changes what the player reads. With no avatar the old text stays.
void MapScreenUI::ShowAvatarName() {
    AvatarSelection* avatars = LoadedAvatarSelection();
    engine::GameObject* shown = avatars ? avatars->GetSelectedAvatar() : nullptr;
    if (avatarName && shown)
        avatarName->SetText(shown->name());
}

// The selection moves first and the label is written afterwards, since ShowAvatarName asks for the
// current avatar. Before the map object is loaded a press does nothing.
void MapScreenUI::NextAvatar() {
    if (AvatarSelection* avatars = LoadedAvatarSelection()) {
        avatars->NextAvatar();
        ShowAvatarName();
    }
}

void MapScreenUI::PreviousAvatar() {
    if (AvatarSelection* avatars = LoadedAvatarSelection()) {
        avatars->PreviousAvatar();
        ShowAvatarName();
    }
}

// Passing true makes the view fly to the orbit camera, unlike the direct start in Awake.
void MapScreenUI::ConfirmAvatar() {
    engine::Log::Message("Avatar selected ");
    SkipAvatar(true);
}

void MapScreenUI::Share() {
    engine::ShareSheet::Share(shareTitle, shareAddress);
}

void MapScreenUI::GpsButton() {
    if (MapManager::instance)
        MapManager::instance->ReturnToPlayer();
}

// Starts scanning wherever the player stands; the range test applies only to the card's continue
// button.
void MapScreenUI::ScanButton() {
    if (MapManager::instance)
        MapManager::instance->StartScanning();
}
