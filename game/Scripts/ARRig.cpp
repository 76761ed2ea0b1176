/*
 * Runs an AR scene from choice to placed content. Awake picks a collectable or an experience, and
 * the set-up for its mode waits for a scanned area, a tracked location or nothing at all. The
 * paths meet again in LoadARContent, which goes through RequestContent to ContentPlaced and
 * PlaceRoot. These later steps read nearest, aRMode and activeExperience, so set-up has to write
 * them first. loadTicket_ ties a finished load to the latest request, and OnDisable advances it so
 * that late results are dropped.
 */
#include "game/Scripts/ARRig.h"

#include "engine/ar/ARCameraBackground.h"
#include "engine/ar/ARCameraManager.h"
#include "engine/ar/ARTrackedPoseDriver.h"
#include "engine/content/ContentBundles.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"
#include "engine/device/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/ARSession/ARPreview.h"
#include "game/Scripts/ARSession/PlaneSizeEvent.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/MapManager.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/Scripts/UI/AssetReleaseOnDestroy.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"
#include "game/Scripts/Utils/NetworkChecker.h"

#include <limits>

using Tovik::DataAssets::ARExperience;
using Tovik::Managers::OnSceneLoadedState;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// False when there is no scene state, so such a scene is handled as an experience. Where it
// returns true, the instance exists, and SetUpCollectable and LoadARContent dereference it on that
// ground.
bool IsCollectable() {
    return OnSceneLoadedState::instance &&
           OnSceneLoadedState::instance->onARLoadType == ARRig::ARType::Collectable;
}

} // namespace

void ARRig::RegisterEnums(engine::TypeRegistry& r) {
    r.Enum<ARMode>("ARRig.ARMode")
        .Value("PlanePlacement", ARMode::PlanePlacement)
        .Value("ARLoaction", ARMode::ARLoaction)
        .Value("PlaceOnWater", ARMode::PlaceOnWater)
        .Value("None", ARMode::None);
    r.Enum<ARType>("ARRig.ARType")
        .Value("Experience", ARType::Experience)
        .Value("Collectable", ARType::Collectable);
}

void ARRig::Register(engine::TypeRegistry& r) {
    r.Record<LocationExperience>("ARRig.LocationExperience")
        .Field("arLocation", &LocationExperience::arLocation)
        .Field("aRExperience", &LocationExperience::aRExperience);
    r.Record<ScanningText>("ARRig.ScanningText")
        .Field("scanningText", &ScanningText::scanningText)
        .Field("scanningTextWater", &ScanningText::scanningTextWater)
        .Field("scanTimeoutText", &ScanningText::scanTimeoutText);
    // LoadARContent has two overloads, so the cast at the end of this chain picks the one that
    // takes an index into locationExperiences.
    r.Component<ARRig>("ARRig")
        .Field("aRMode", &ARRig::aRMode)
        .Field("allowBossToBeTested", &ARRig::allowBossToBeTested)
        .Field("xrOrigin", &ARRig::xrOrigin)
        .Field("onNoARDisableGameobjects", &ARRig::onNoARDisableGameobjects)
        .Field("onNoAREnableGameobjects", &ARRig::onNoAREnableGameobjects)
        .Field("aREnvironmentProbeManager", &ARRig::aREnvironmentProbeManager)
        .Field("backToMapButton", &ARRig::backToMapButton)
        .Field("aRLocationManager", &ARRig::aRLocationManager)
        .Field("locationExperiences", &ARRig::locationExperiences)
        .Field("locationScanningText", &ARRig::locationScanningText)
        .Field("cameraOffset", &ARRig::cameraOffset)
        .Field("planeManager", &ARRig::planeManager)
        .Field("planeSizeEvent", &ARRig::planeSizeEvent)
        .Field("planesScanningText", &ARRig::planesScanningText)
        .Field("planePlacementInstructions", &ARRig::planePlacementInstructions)
        .Field("notInRangeOfALoaction", &ARRig::notInRangeOfALoaction)
        .Field("aRPreview", &ARRig::aRPreview)
        .Field("collectableArea", &ARRig::collectableArea)
        .Field("meshingManager", &ARRig::meshingManager)
        .Field("aROcclusionManager", &ARRig::aROcclusionManager)
        .Field("aRSemanticSegmentationManager", &ARRig::aRSemanticSegmentationManager)
        .Field("scanningPopup", &ARRig::scanningPopup)
        .Field("loadingPopup", &ARRig::loadingPopup)
        .Field("verticalLayout", &ARRig::verticalLayout)
        .Field("scanningTextComp", &ARRig::scanningTextComp)
        .Field("beamWeapon", &ARRig::beamWeapon)
        .Method("ReturnToMap", &ARRig::ReturnToMap)
        .Method("EnableMeshing", &ARRig::EnableMeshing)
        .Method("DisableMeshing", &ARRig::DisableMeshing)
        .Method("PlaneSizeReached", &ARRig::PlaneSizeReached)
        .Method("LoadARContent", static_cast<void (ARRig::*)(int)>(&ARRig::LoadARContent));
}

// Null until set-up has chosen, and still null after a refusal for want of a map manager, a
// catalogue or a collectable. A refusal for distance leaves it set.
Tovik::DataAssets::ARExperience* ARRig::GetExperience() const {
    return nearest.Get();
}

// ---- Scene start and end ---------------------------------------------------------------------------

void ARRig::Awake() {
    if (aREnvironmentProbeManager) {
        const auto* descriptor = aREnvironmentProbeManager->descriptor();
        engine::Log::Message(descriptor && descriptor->supportsEnvironmentTexture
                                 ? "Device support environtment texture"
                                 : "Device does not support environtment texture");
    }
    // Removed in OnDisable (every code listener of the button goes then).
    if (backToMapButton)
        backToMapButton->onClick.AddListener(this, &ARRig::ReturnToMap);
    // This starting picture has to come before the set-up calls below: Refuse hides the scanning
    // popup again, and mode None already shows the loading popup from within Awake.
    SetShown(scanningPopup, true);
    SetShown(loadingPopup, false);
    SetShown(planePlacementInstructions, false);
    if (aRPreview)
        aRPreview->gameObject().SetActive(false);
    SetAlignment(false);

    if (!OnSceneLoadedState::instance)
        engine::Log::Error("There is no scene state; the AR scene shows the nearest experience.");
    // Meshing is switched off here because SetUpCollectable does not touch it, whereas the set-up
    // of each experience mode makes its own choice.
    if (IsCollectable()) {
        DisableMeshing();
        SetUpCollectable();
    } else {
        SetUpExperience();
    }
}

void ARRig::OnEnable() {
    if (beamWeapon)
        beamWeapon->SetActive(false);
}

void ARRig::OnDisable() {
    // Whatever is still on its way belongs to a scene that is ending.
    delayShowTimeoutText.Kill();
    // A load still under way holds the older number, so its callback in RequestContent finds a
    // mismatch and releases the bundle instead of placing content.
    ++loadTicket_;
    // The scene state is reached through a static instance and is read by the next Awake, so the
    // collectable request is cleared here; otherwise the next AR scene would take the collectable
    // branch again.
    if (OnSceneLoadedState* state = OnSceneLoadedState::instance.Get()) {
        state->experienceCollectable = nullptr;
        state->onARLoadType = ARType::Experience;
    }
    if (backToMapButton)
        backToMapButton->onClick.RemoveAllListeners();
    // The flag records that SetUpLocation added the listener; in the other modes there is nothing
    // to remove.
    if (locationSubscribed_ && aRLocationManager)
        aRLocationManager->trackingStateChanged.RemoveListener(this, &ARRig::LocationTrackingStateChanged);
    locationSubscribed_ = false;
    if (Tovik::Maps::MapManager::instance)
        Tovik::Maps::MapManager::instance->ClearPinLocation();
}

// In mode None, coming back to the app leads to the map, while the other modes carry on where they
// were. OnApplicationPause does the same on resuming, so either notification is enough.
void ARRig::OnApplicationFocus(bool focused) {
    if (focused && aRMode == ARMode::None)
        ReturnToMap();
}

void ARRig::OnApplicationPause(bool paused) {
    if (!paused && aRMode == ARMode::None)
        ReturnToMap();
}

void ARRig::ReturnToMap() {
    LoadMap();
}

// The state must be written before the load, because the start scene reads it to go on to the map
// instead of waiting for its start button.
void ARRig::LoadMap() {
    if (OnSceneLoadedState::instance)
        OnSceneLoadedState::instance->onSceneLoadState = OnSceneLoadedState::GameStates::Map;
    else
        engine::Log::Error("There is no scene state; the start scene waits for its start button.");
    engine::Engine::Current().LoadScene(0);
}

// The three parts are optional and switched one by one, so a scene may lack some of them. Water
// placement is the mode that turns them on, and TapPlacement turns them off again after the tap.
void ARRig::EnableMeshing() {
    SetShown(meshingManager, true);
    if (aROcclusionManager)
        aROcclusionManager->SetEnabled(true);
    if (aRSemanticSegmentationManager)
        aRSemanticSegmentationManager->SetEnabled(true);
}

void ARRig::DisableMeshing() {
    SetShown(meshingManager, false);
    if (aROcclusionManager)
        aROcclusionManager->SetEnabled(false);
    if (aRSemanticSegmentationManager)
        aRSemanticSegmentationManager->SetEnabled(false);
}

// ---- Set-up ----------------------------------------------------------------------------------------

void ARRig::Refuse(const std::string& why) {
    // An empty reason stands for a player who is too far away, an ordinary outcome that is not
    // logged as an error. The panel shown is the same for all refusals.
    if (!why.empty())
        engine::Log::Error(why);
    SetShown(notInRangeOfALoaction, true);
    SetShown(scanningPopup, false);
}

void ARRig::SetPrompt(const std::string& text) {
    if (scanningTextComp)
        scanningTextComp->SetText(text);
}

// The earlier call is killed first so that one timer at most is pending. The text is taken by
// value and moved into the callback, which runs long after this function has returned. Running out
// changes the prompt and nothing else: the scan goes on.
void ARRig::StartScanTimeout(std::string text) {
    delayShowTimeoutText.Kill();
    // Real time, bound to this controller: it never outlives it, and OnDisable kills it.
    delayShowTimeoutText = engine::Tweens::DelayedCall(kScanTimeoutSeconds, [this, text = std::move(text)] {
                               SetPrompt(text);
                           }).SetTarget(this);
}

void ARRig::SetAlignment(bool loading) {
    if (verticalLayout)
        verticalLayout->childAlignment =
            loading ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::LowerCenter;
}

void ARRig::SetUpExperience() {
    using Tovik::GlobalSettings;
    using Tovik::Maps::MapManager;
    // Starts at the largest float so that an experience without a measured distance fails the
    // distance gate in SetUpPlanePlacement.
    float distance = std::numeric_limits<float>::max();
    float latitude = 0, longitude = 0;

    if (!MapManager::instance) {
        Refuse("There is no map manager; the AR scene cannot tell where the player was.");
        return;
    }
    const engine::GameObject* map = MapManager::instance->loadedMap.Get();
    engine::Log::Message(map ? map->name() : "Null");
    // The presence of the longitude stands for the whole saved position; with no saved position
    // the search starts from (0, 0).
    if (engine::SettingsStore::HasKey("lastLocLng")) {
        engine::Log::Message("Attempting to get players last location on the map to refernce to for AR");
        latitude = engine::SettingsStore::GetFloat("lastLocLat", 0);
        longitude = engine::SettingsStore::GetFloat("lastLocLng", 0);
        // Written as a negated range test so that NaN is caught too: comparisons with NaN are
        // false, so the negation is true. A latitude of 91 fails in the same way, and both
        // coordinates are then reset together, as half a position is of no use.
        if (!(latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180)) {
            engine::Log::Error("The last map position (" + engine::TextFormat::ToText(latitude) + ", " +
                               engine::TextFormat::ToText(longitude) +
                               ") is not a position; (0, 0) is used.");
            latitude = longitude = 0;
        }
    }

    // A forced experience bypasses the catalogue, so the settings may be absent in that case.
    ARExperience* forced =
        OnSceneLoadedState::instance ? OnSceneLoadedState::instance->forceLoadARExperience.Get() : nullptr;
    if (forced) {
        nearest = forced;
    } else {
        const GlobalSettings* settings = GlobalSettings::instance.Get();
        if (!settings || !settings->aRExperienceList) {
            Refuse("There is no experience catalogue; the AR scene has nothing to show.");
            return;
        }
        nearest = settings->aRExperienceList->GetNearestExperience(LatLng(latitude, longitude), distance);
    }
    if (!nearest) {
        Refuse("No experience of the catalogue can be shown; the AR scene has nothing to show.");
        return;
    }
    using engine::TextFormat;
    engine::Log::Message("Nearest location is: " + nearest->experienceName);
    engine::Log::Message("Experience location: " + TextFormat::ToText(nearest->latitude) + "/" +
                         TextFormat::ToText(nearest->longitude));
    engine::Log::Message("Last Player location:: " + TextFormat::ToText(latitude) + "/" +
                         TextFormat::ToText(longitude));
    // Copied before the switch because the mode outlives set-up: PlaneSizeReached, TapPlacement,
    // PlaceRoot and the focus handlers all decide by it later.
    aRMode = nearest->preferedARMode;

    switch (aRMode) {
    case ARMode::PlanePlacement:
        SetUpPlanePlacement(distance, forced != nullptr);
        break;
    case ARMode::ARLoaction:
        SetUpLocation();
        break;
    case ARMode::PlaceOnWater:
        SetUpWater();
        break;
    case ARMode::None:
        SetUpNone();
        break;
    }
}

// Sets up scanning for a horizontal plane, provided the player is near enough. Tests that have
// nothing to do with distance are expressed by changing `distance`, so that a single comparison
// below decides.
void ARRig::SetUpPlanePlacement(float distance, bool forced) {
    DisableMeshing();
    SetPrompt(planesScanningText.scanningText);
    if (planeSizeEvent)
        planeSizeEvent->minScanSize = {1.5f, 1.5f};
    // A forced experience keeps the largest distance on a device, so it is refused there.
    if (forced && engine::AppInfo::IsEditor())
        distance = 10;
    engine::Log::Message(engine::TextFormat::Format("Nearest AR Loaction:{0}", distance));
    // Comes after the editor's value of 10, so a locked boss is refused even when forced there:
    // 100000 replaces 10 and exceeds the fallback limit of 55. An unlocked boss keeps its real
    // distance.
    if (nearest->isBossLevel && !allowBossToBeTested) {
        const Tovik::GlobalSettings* settings = Tovik::GlobalSettings::instance.Get();
        const bool unlocked =
            settings && settings->aRExperienceList && settings->aRExperienceList->IsBossUnlocked();
        if (!unlocked)
            distance = 100000;
    }
    const float scanDistance = Tovik::GlobalSettings::instance
                                   ? Tovik::GlobalSettings::instance->experiencePopupScanDistance
                                   : 55.0f;
    // Strictly less is needed here; the map card accepts a distance equal to it.
    if (distance >= scanDistance) {
        Refuse("");
        return;
    }
    SetShown(notInRangeOfALoaction, false);
    SetShown(scanningPopup, true);
    StartScanTimeout(planesScanningText.scanTimeoutText);
    // Listening starts after the gate, so a refused scene returns before it and adds no listener
    // for a finished scan.
    if (planeSizeEvent)
        planeSizeEvent->OnScanSizeReached.AddListener(this, &ARRig::PlaneSizeReached);
    if (aRLocationManager)
        aRLocationManager->SetEnabled(false);
    if (planeManager)
        planeManager->requestedDetectionMode = engine::ARPlaneManager::DetectionMode::Horizontal;
}

// Waits for a tracked location rather than a plane. The plane listeners are dropped and detection
// is turned off, which leaves LocationTrackingStateChanged to start the load. No distance is
// tested here.
void ARRig::SetUpLocation() {
    DisableMeshing();
    SetPrompt(locationScanningText.scanningText);
    StartScanTimeout(locationScanningText.scanTimeoutText);
    if (planeSizeEvent)
        planeSizeEvent->OnScanSizeReached.RemoveAllListeners();
    if (aRLocationManager) {
        aRLocationManager->SetEnabled(true);
        // Removed in OnDisable.
        aRLocationManager->trackingStateChanged.AddListener(this, &ARRig::LocationTrackingStateChanged);
        locationSubscribed_ = true;
    }
    if (planeManager)
        planeManager->requestedDetectionMode = engine::ARPlaneManager::DetectionMode::None;
}

void ARRig::SetUpWater() {
    // No time-out and no distance gate; the location manager and the scan size stay as the scene has them.
    SetPrompt(planesScanningText.scanningTextWater);
    if (planeManager)
        planeManager->requestedDetectionMode = engine::ARPlaneManager::DetectionMode::None;
    if (planeSizeEvent)
        planeSizeEvent->OnScanSizeReached.AddListener(this, &ARRig::PlaneSizeReached);
    // The mesh stays on while the player aims, since it belongs to the scan; TapPlacement switches
    // it off once the spot is chosen.
    EnableMeshing();
}

void ARRig::SetUpNone() {
    DisableMeshing();
    // The transform is spared so that the origin keeps its place in the scene. DestroyImmediate
    // removes the rest at once, before the camera is changed and the content requested below.
    if (xrOrigin)
        for (engine::Component* component : xrOrigin->components())
            if (!dynamic_cast<engine::Transform*>(component))
                engine::Engine::DestroyImmediate(component);
    // The camera renders as a plain camera from its scene pose.
    if (engine::Camera* camera = cameraOffset
                                     ? cameraOffset->gameObject().GetComponentInChildren<engine::Camera>(true)
                                     : nullptr) {
        engine::GameObject& go = camera->gameObject();
        if (auto* feed = go.GetComponent<engine::ARCameraManager>())
            feed->SetEnabled(false);
        if (auto* background = go.GetComponent<engine::ARCameraBackground>())
            background->SetEnabled(false);
        if (auto* driver = go.GetComponent<engine::ARTrackedPoseDriver>())
            driver->SetEnabled(false);
    }
    // Hiding runs before showing, so an object named in both lists ends up shown.
    for (const auto& go : onNoARDisableGameobjects)
        SetShown(go, false);
    for (const auto& go : onNoAREnableGameobjects)
        SetShown(go, true);
    // There is nothing to scan or tap in this mode, so the load starts during Awake.
    LoadARContent(nearest.Get());
}

// Expects IsCollectable to have returned true, as it reads the scene state without a test. The
// collectable uses the same scan and tap as plane placement but has no distance gate.
void ARRig::SetUpCollectable() {
    aRMode = ARMode::PlanePlacement;
    SetPrompt(planesScanningText.scanningText);
    // Copied now because OnDisable clears the scene state's reference; from here on `nearest` is
    // the experience whose reward is loaded.
    nearest = OnSceneLoadedState::instance->experienceCollectable;
    if (!nearest) {
        Refuse("There is no collectable to show; the AR scene has nothing to place.");
        return;
    }
    engine::Log::Message("Loading collectable from experience: " + nearest->experienceName);
    StartScanTimeout(planesScanningText.scanTimeoutText);
    if (planeSizeEvent) {
        planeSizeEvent->minScanSize = collectableArea;
        planeSizeEvent->OnScanSizeReached.AddListener(this, &ARRig::PlaneSizeReached);
    }
    if (aRLocationManager)
        aRLocationManager->SetEnabled(false);
    if (planeManager)
        planeManager->requestedDetectionMode = engine::ARPlaneManager::DetectionMode::Horizontal;
}

// ---- After the scan --------------------------------------------------------------------------------

void ARRig::PlaneSizeReached() {
    // The popup doubles as the sign that a scan is still running. Hiding it just below makes a
    // repeated event return here, so TapPlacement is not started twice; a refused or already
    // loading scene is stopped in the same way.
    if (!scanningPopup || !scanningPopup->activeSelf())
        return;
    SetShown(scanningPopup, false);
    if (aRMode == ARMode::PlaceOnWater || aRMode == ARMode::PlanePlacement) {
        StartRoutine(TapPlacement());
        return;
    }
    if (aRPreview)
        aRPreview->gameObject().SetActive(false);
    SetShown(planePlacementInstructions, false);
    if (planeManager) {
        planeManager->SetTrackablesActive(false);
        planeManager->requestedDetectionMode = engine::ARPlaneManager::DetectionMode::None;
    }
    LoadARContent(nearest.Get());
}

// Runs as a routine, one pass of the loop per frame: the preview follows the centre of the view
// until a tap, then the scan visuals are cleared and the load begins.
engine::Routine ARRig::TapPlacement() {
    if (aRPreview) {
        aRPreview->gameObject().SetActive(true);
        const engine::Vector2 size =
            IsCollectable() || !nearest ? engine::Vector2(0.5f, 0.5f) : nearest->GetPreviewSize();
        aRPreview->SetSize(size.x, size.y);
    }
    SetShown(planePlacementInstructions, true);
    bool tapped = false;
    while (!tapped) {
        const engine::Camera* camera = engine::Camera::main();
        engine::RaycastHit hit;
        if (camera && aRPreview) {
            const engine::Vector3 eye = camera->transform().position();
            const engine::Ray ray{eye, camera->transform().forward().Normalized()};
            // A ray that hits nothing leaves the preview at its last spot, so it does not jump
            // while the view crosses a gap in the scanned surface.
            if (engine::Physics::Raycast(ray, hit, kPlacementRayLength,
                                         engine::Physics::kDefaultRaycastLayers)) {
                engine::Transform& preview = aRPreview->transform();
                preview.SetPosition(hit.point);
                // Facing the camera about the vertical only.
                const engine::Vector3 look =
                    engine::Quaternion::LookRotation(eye - preview.position(), engine::Vector3::Up())
                        .EulerAngles();
                // The x angle is set to 0 to remove the tilt: with the camera 1.5 m above the spot
                // and 2 m away, the look direction points upwards, yet the preview stays level and
                // keeps just the heading.
                preview.SetLocalEulerAngles({0, look.y, look.z});
            }
        }
        // Any touch counts, one resting on the screen or one on a control included.
        if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButtonDown(0))
            tapped = true;
        // Also awaited in the frame of the tap, so the steps after the loop run one frame later.
        co_await engine::WaitForNextFrame();
    }
    engine::Log::Message("Tapped!");
    // Hidden but not destroyed, because PlaceRoot reads the position and rotation of its transform
    // when the content arrives.
    if (aRPreview)
        aRPreview->gameObject().SetActive(false);
    if (aRMode == ARMode::PlaceOnWater) {
        DisableMeshing();
        SetShown(planePlacementInstructions, false);
        // Switching the mesh manager off does not by itself hide surfaces under this child, so the
        // objects that carry their renderers are turned off one by one.
        if (engine::Transform* trackables = xrOrigin ? xrOrigin->transform().Find("Trackables") : nullptr)
            for (engine::MeshRenderer* renderer :
                 trackables->gameObject().GetComponentsInChildren<engine::MeshRenderer>())
                renderer->gameObject().SetActive(false);
    } else if (aRMode == ARMode::PlanePlacement) {
        SetShown(planePlacementInstructions, false);
        if (planeManager) {
            planeManager->SetTrackablesActive(false);
            planeManager->requestedDetectionMode = engine::ARPlaneManager::DetectionMode::None;
        }
    }
    LoadARContent(nearest.Get());
}

void ARRig::LoadARContent(ARExperience* experience) {
    engine::Log::Message("Loading Experience");
    SetShown(scanningPopup, false);
    SetShown(loadingPopup, true);
    if (!experience) {
        engine::Log::Error("There is no experience to load; the AR scene stays as it is.");
        return;
    }
    // Records the first table entry for this experience. From then on LocationTrackingStateChanged
    // ignores further tracking events, because the index is no longer -1. An experience without an
    // entry leaves the index as it was.
    for (size_t i = 0; i < locationExperiences.size(); ++i)
        if (locationExperiences[i].aRExperience.Get() == experience) {
            activeExperience = static_cast<int32_t>(i);
            break;
        }
    SetAlignment(true);
    // Without this the time-out text could replace the prompt while the content is loading.
    delayShowTimeoutText.Kill();
    SetShown(scanningPopup, false);
    if (IsCollectable()) {
        engine::Log::Message("Loading as collectable.");
        // The extra reward needs both conditions: with loadBossExtraCollectable set, a boss level
        // gives the extra asset and an ordinary level the normal one; with it unset, a boss level
        // gives the normal one as well.
        const OnSceneLoadedState& state = *OnSceneLoadedState::instance;
        const engine::AssetReference& reward = state.loadBossExtraCollectable && experience->isBossLevel
                                                   ? experience->arExtraCollectableRewardAsset()
                                                   : experience->arCollectableRewardAsset();
        engine::Log::Message("Loading asset:" + reward.ToString());
        RequestContent(reward);
    } else {
        engine::Log::Message("Loading as Experience.");
        RequestContent(experience->arAsset());
    }
}

void ARRig::LoadARContent(int index) {
    engine::Log::Message(engine::TextFormat::Format("Loading Experience for ARLoaction: {0}", index));
    SetShown(scanningPopup, false);
    SetShown(loadingPopup, true);
    SetAlignment(true);
    // Set before the connection test, which takes time, so that a second tracking event in the
    // meantime does not start another load.
    activeExperience = index;
    delayShowTimeoutText.Kill();
    SetShown(scanningPopup, false);
    // The range is tested before the entry is read: with three entries, 0 to 2 go on to the test
    // of the reference, while -1 and 3 stop here.
    if (index < 0 || static_cast<size_t>(index) >= locationExperiences.size() ||
        !locationExperiences[index].aRExperience) {
        engine::Log::Error(
            engine::TextFormat::Format("There is no experience at entry {0} of the location table.", index));
        return;
    }
    // The test is this controller's routine: it ends with it.
    StartRoutine(NetworkChecker::CheckInternet([this, index](bool connected) {
        // The lambda holds the index and reads the table when the answer arrives, so the entry
        // must still be there and set at that moment.
        if (connected)
            RequestContent(locationExperiences[index].aRExperience->arAsset());
    }));
}

void ARRig::LocationTrackingStateChanged(
    const engine::ARLocationManager::TrackingStateChanged& trackingEvent) {
    // An index of -1 means that nothing has been chosen yet. The first matching location wins, and
    // later events, including those for lost tracking, are ignored.
    if (!trackingEvent.tracking || activeExperience != -1)
        return;
    engine::Log::Warning("Tracked ARLocation!");
    // Matches by identity of the anchor. Entries without a location are skipped, so an event
    // without an anchor cannot match an unset entry. The position found also tells PlaceRoot which
    // location to use as parent.
    for (size_t i = 0; i < locationExperiences.size(); ++i)
        if (locationExperiences[i].arLocation &&
            locationExperiences[i].arLocation.Get() == trackingEvent.anchor) {
            LoadARContent(static_cast<int>(i));
            return;
        }
    engine::Log::Warning("Did not find a matching experience for tracked ARLocation!");
}

void ARRig::RequestContent(const engine::AssetReference& reference) {
    // If a second request follows the first, the tickets are 1 and 2; when the first load
    // finishes, loadTicket_ is 2, so its result is released and the second alone is placed.
    const uint64_t ticket = ++loadTicket_;
    // The callback may run after this controller has gone, so it holds a reference that can be
    // tested rather than the bare pointer.
    engine::Ref<ARRig> self = this;
    Tovik::Utils::BackgroundDownloader::Bundles().LoadTemplate(reference).OnCompleted(
        [self, ticket](const TemplateLoad& load) {
            if (!self || !self->isActiveAndEnabled() || self->loadTicket_ != ticket) {
                // Asked for by a controller that is gone, disabled or has asked again since.
                Tovik::Utils::BackgroundDownloader::Bundles().Release(load);
                return;
            }
            self->ContentPlaced(load);
        });
}

void ARRig::PlaceRoot(engine::Transform& root) {
    switch (aRMode) {
    case ARMode::PlanePlacement:
    case ARMode::PlaceOnWater:
        if (aRPreview) {
            const engine::Transform& preview = aRPreview->transform();
            root.SetPositionAndRotation(preview.position(), preview.rotation());
        }
        // Together with the 90 degrees ContentPlaced gives the first child, this makes 360, a full
        // turn: unless the content object adds a rotation of its own, that child faces as the
        // preview does.
        root.Rotate(engine::Vector3::Up(), 270, engine::Transform::Space::Self);
        break;
    case ARMode::ARLoaction: {
        const bool known = activeExperience >= 0 &&
                           static_cast<size_t>(activeExperience) < locationExperiences.size() &&
                           locationExperiences[activeExperience].arLocation;
        if (!known) {
            engine::Log::Warning("The tracked location has gone; the AR content is placed at the origin.");
            break;
        }
        // Parenting to the location makes the content follow it when tracking moves it. The local
        // values are then cleared so that the root sits exactly on the location.
        root.SetParent(&locationExperiences[activeExperience].arLocation->transform(), false);
        root.SetLocalPosition(engine::Vector3::Zero());
        root.SetLocalRotation(engine::Quaternion::Identity());
        break;
    }
    case ARMode::None:
        break;
    }
}

void ARRig::ContentPlaced(const TemplateLoad& load) {
    if (!load.succeeded() || !load.Result()) {
        engine::Log::Error("Cannot download asset, Error: " + load.error());
        return;
    }
    // The root takes over the load before anything is instantiated, so the bundle has an owner
    // even when no content comes out of it.
    engine::GameObject* root = engine::Engine::Current().CreateGameObject("Loaded AR Content");
    // The content holds its bundle until it goes with the scene.
    root->AddComponent<AssetReleaseOnDestroy>()->SetLoad(load);
    // The root is placed first, so the content is created at its final spot and does not move
    // there afterwards.
    PlaceRoot(root->transform());
    engine::GameObject* content = load.Result()->Instantiate(&root->transform());
    if (!content)
        return;
    loadedARAsset = content;
    // The turn goes to the first child and not to the content object, which leaves the content's
    // own rotation as the template has it. Content without children is still shown.
    if (engine::Transform* world = content->transform().GetChild(0))
        world->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    else
        engine::Log::Warning("The AR content \"" + content->name() +
                             "\" has no child to turn; it is placed as it is.");
    SetShown(scanningPopup, false);
    SetShown(loadingPopup, false);
    SetAlignment(false);
}
