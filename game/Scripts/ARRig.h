#pragma once
// The AR session controller of the AR scene. When the scene starts it chooses what to show (the
// experience nearest to the player's last map position, the one the developer menu forces, or in
// Collectable mode the reward of a chosen experience), prepares the AR session for that experience's
// mode, gates plane placement by distance, shows the scan prompt with its time-out and waits for the
// scan gate (a large enough plane or water surface) or for a known location to be tracked. Then comes
// tap placement on the preview footprint (plane and water modes), the content load, and the content
// placed under "Loaded AR Content". It resets the shared AR state when the scene ends and returns to
// the map on request.
//
// Lifecycle: set-up runs in Awake, before OnEnable (which switches the beam off). Scene end is
// OnDisable. States: set-up -> refused (final until the player goes back) or scanning -> tap placement
// -> loading -> placed; mode None goes from set-up to loading, ARLoaction from scanning to loading.
//
// What runs later belongs to the controller and ends with it: the scan time-out (a delayed call on
// real time, killed when the controller is disabled), the tap-placement routine, the connectivity test
// of a location load. A content load that completes once the controller is disabled or gone, or after
// a newer load was asked for, is released and dropped. The placed content holds its load until it is
// destroyed with the scene.

#include "engine/ar/AREnvironmentProbeManager.h"
#include "engine/ar/ARLocationAnchor.h"
#include "engine/ar/ARLocationManager.h"
#include "engine/ar/AROcclusionManager.h"
#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARSemanticSegmentationManager.h"
#include "engine/core/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
template <class T>
class ContentOperation;
class ContentTemplate;
} // namespace engine

namespace Tovik::DataAssets {
class ARExperience;
}

class ARPreview;
class PlaneSizeEvent;

class ARRig : public engine::Behaviour {
public:
    /// How the AR session places an experience's content.
    enum class ARMode {
        PlanePlacement, ///< scan a horizontal plane, tap to place
        ARLoaction,     ///< content anchored to a known real-world location
        PlaceOnWater,   ///< scan a water surface, tap to place
        None,           ///< no tracking; content shown at once
    };
    /// What the AR scene shows.
    enum class ARType {
        Experience,  ///< play the experience
        Collectable, ///< view its collectable reward
    };

    /// One known location of the scene: the anchor the AR kit moves onto the real place, and the
    /// experience whose content is placed under it.
    struct LocationExperience {
        engine::Ref<engine::ARLocationAnchor> arLocation;
        engine::Ref<Tovik::DataAssets::ARExperience> aRExperience;
    };
    /// The prompts of one kind of scan.
    struct ScanningText {
        std::string scanningText = "Scan the area to begin an AR experence";
        std::string scanningTextWater = "Aim the camera towards the water to scan the water surface.";
        std::string scanTimeoutText =
            "Scan the area to begin an AR experence\n\nYou might need to be closer to a "
            "loaction on the map if your scaning is not finding a recognised area.";
    };

    /// The real time, seconds, after which the scan prompt becomes the time-out text.
    static constexpr float kScanTimeoutSeconds = 25;
    /// The farthest a tap-placement ray looks for a surface, metres.
    static constexpr float kPlacementRayLength = 20;

    static void RegisterEnums(engine::TypeRegistry& registry);
    /// Registers the component "ARRig" with its records (its enums are registered by RegisterEnums).
    static void Register(engine::TypeRegistry& registry);

    /// Current mode: replaced at set-up by the experience's preferred mode (PlanePlacement for a
    /// collectable). Read by the scan gate.
    ARMode aRMode = ARMode::PlanePlacement;
    /// Lets a locked boss experience pass the distance gate.
    bool allowBossToBeTested = false;
    /// The AR session origin; in mode None every component of it is removed.
    engine::Ref<engine::GameObject> xrOrigin;
    /// Deactivated in mode None.
    std::vector<engine::Ref<engine::GameObject>> onNoARDisableGameobjects;
    /// Activated in mode None.
    std::vector<engine::Ref<engine::GameObject>> onNoAREnableGameobjects;
    /// May be none; only queried for a log line.
    engine::Ref<engine::AREnvironmentProbeManager> aREnvironmentProbeManager;
    /// The scene's back button: ReturnToMap while the controller is enabled.
    engine::Ref<engine::Button> backToMapButton;
    engine::Ref<engine::ARLocationManager> aRLocationManager;
    std::vector<LocationExperience> locationExperiences;
    /// Prompts of mode ARLoaction.
    ScanningText locationScanningText;
    /// Holds the AR camera as a child.
    engine::Ref<engine::Transform> cameraOffset;
    /// Plane detection; its object (the session origin) has the child "Trackables".
    engine::Ref<engine::ARPlaneManager> planeManager;
    engine::Ref<PlaneSizeEvent> planeSizeEvent;
    /// Prompts of the plane and water modes and of collectables.
    ScanningText planesScanningText;
    /// Shown during tap placement.
    engine::Ref<engine::GameObject> planePlacementInstructions;
    /// Shown when the player is too far from the experience, or when there is nothing to show.
    engine::Ref<engine::GameObject> notInRangeOfALoaction;
    engine::Ref<ARPreview> aRPreview;
    /// Scan size for collectables, metres.
    engine::Vector2 collectableArea{0.7f, 0.7f};
    /// The AR kit's world meshing.
    engine::Ref<engine::GameObject> meshingManager;
    engine::Ref<engine::AROcclusionManager> aROcclusionManager;
    engine::Ref<engine::ARSemanticSegmentationManager> aRSemanticSegmentationManager;
    engine::Ref<engine::GameObject> scanningPopup;
    engine::Ref<engine::GameObject> loadingPopup;
    /// Lays out the pop-ups: lower centre while scanning or placed, middle centre while loading.
    engine::Ref<engine::VerticalLayoutGroup> verticalLayout;
    /// The prompt text.
    engine::Ref<engine::UiText> scanningTextComp;
    /// The beam effect object; deactivated when the controller is enabled, switched by the games.
    engine::Ref<engine::GameObject> beamWeapon;
    /// Index into locationExperiences of the location being loaded; -1 before a location load.
    int32_t activeExperience = -1;
    /// The pending scan time-out; empty or ended when none is pending.
    engine::Tween delayShowTimeoutText;
    /// The placed content instance; none before placement.
    engine::Ref<engine::GameObject> loadedARAsset;
    /// The experience being shown.
    engine::Ref<Tovik::DataAssets::ARExperience> nearest;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Mode None only: regaining focus returns to the map.
    void OnApplicationFocus(bool focused) override;
    /// Mode None only: resuming returns to the map.
    void OnApplicationPause(bool paused) override;

    /// Back to the map: the scene state becomes Map and the start scene (build index 0) replaces the
    /// AR scene, so that it downloads at once and opens "map".
    void ReturnToMap();
    /// ReturnToMap without a controller (the reduced controller's return is the same).
    static void LoadMap();

    /// The experience the scene shows (chosen at set-up); the placed game records completion for it
    /// and the collectable viewer shows its reward. Null before set-up chose one.
    Tovik::DataAssets::ARExperience* GetExperience() const;

    /// Activate / deactivate meshingManager, then enable / disable occlusion and segmentation.
    void EnableMeshing();
    void DisableMeshing();

    /// The scan gate's listener: starts tap placement (plane and water modes) or loads at once. Ignored
    /// once the scan prompt is gone, so only the gate's first call counts.
    void PlaneSizeReached();
    /// Starts loading `experience`'s content (its reward in Collectable mode).
    void LoadARContent(Tovik::DataAssets::ARExperience* experience);
    /// Starts loading the content of entry `index` of locationExperiences, once the connectivity test
    /// reports a connection (without one the loading pop-up stays).
    void LoadARContent(int index);
    /// The location manager's listener in mode ARLoaction: a tracked location of the table loads its
    /// content. Events are ignored once a location load has started, so a location lost and found
    /// again loads nothing more.
    void LocationTrackingStateChanged(const engine::ARLocationManager::TrackingStateChanged& trackingEvent);

private:
    using TemplateLoad = engine::ContentOperation<const engine::ContentTemplate*>;

    void SetUpExperience();
    void SetUpCollectable();
    void SetUpPlanePlacement(float distance, bool forced);
    void SetUpLocation();
    void SetUpWater();
    void SetUpNone();
    /// Logs `why` as an error, shows the not-in-range panel and no scan; the back button still works.
    void Refuse(const std::string& why);
    void SetPrompt(const std::string& text);
    void StartScanTimeout(std::string text);
    void SetAlignment(bool loading);
    engine::Routine TapPlacement();
    void RequestContent(const engine::AssetReference& reference);
    void ContentPlaced(const TemplateLoad& load);
    void PlaceRoot(engine::Transform& root);

    /// Counts content loads asked for; a completion whose number is no longer this one (a newer load,
    /// or the end of the scene) is dropped.
    uint64_t loadTicket_ = 0;
    bool locationSubscribed_ = false;
};
