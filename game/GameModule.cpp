#include "game/GameModule.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/DelayedRenderEnabled.h"
#include "game/PopUp.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Managers/AnalyticsManager.h"
#include "game/Scripts/Managers/BundleCacheManager.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/MusicManager.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/Scripts/Managers/UIManager.h"
#include "game/Scripts/Map/Cameras/MapCameras.h"
#include "game/Scripts/Notifications/NotificationsManager.h"
#include "game/Scripts/SetAnalyticsEnabled.h"
#include "game/Scripts/SetSkybox.h"
#include "game/Scripts/ShareButton.h"
#include "game/Scripts/UI/AgePopup.h"
#include "game/Scripts/UI/AssetReleaseOnDestroy.h"
#include "game/Scripts/UI/ButtonChangeUIScreen.h"
#include "game/Scripts/UI/ChangeUIScreen.h"
#include "game/Scripts/UI/SafetyNotice.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"
#include "game/Scripts/Utils/CameraSpaceMeshAutoSize.h"
#include "game/Scripts/Utils/DynamicGridLayout.h"
#include "game/Scripts/Utils/EditorOnly.h"
#include "game/Scripts/Utils/ForceCanvasRefesh.h"
#include "game/Scripts/Utils/GizmoMeasure.h"
#include "game/Scripts/Utils/OnObjectEnabled.h"
#include "game/Scripts/Utils/PermissionsManager.h"
#include "game/UserManager.h"
#include "game/_temp/OpenWebAddress.h"
#include "game/_temp/ShowOnVideoFinish.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    engine::RegisterCoreTypes(registry);
    engine::RegisterRenderTypes(registry);
    engine::RegisterUiTypes(registry);
    engine::RegisterAudioTypes(registry);
    ARRig::RegisterEnums(registry);
    ARRig::Register(registry);
    Tovik::DataAssets::ARExperience::Register(registry);
    Tovik::DataAssets::ARExperienceList::Register(registry);
    Tovik::GlobalSettings::Register(registry);
    Tovik::Managers::OnSceneLoadedState::Register(registry);
    Tovik::User::UserManager::Register(registry);
    Tovik::UI::UIManager::Register(registry);
    Tovik::UI::PopUp::Register(registry);
    ButtonChangeUIScreen::Register(registry);
    ChangeUIScreen::Register(registry);
    AssetReleaseOnDestroy::Register(registry);
    Tovik::Utils::BackgroundDownloader::Register(registry);
    Tovik::Content::BundleCacheManager::Register(registry);
    Tovik::Utils::PermissionsManager::Register(registry);
    AgePopup::Register(registry);
    SafetyNotice::Register(registry);
    SetAnalyticsEnabled::Register(registry);
    AnalyticsManager::Register(registry);
    MusicManager::Register(registry);
    DelayedRenderEnabled::Register(registry);
    SetSkybox::Register(registry);
    ShareButton::Register(registry);
    CameraSpaceMeshAutoSize::Register(registry);
    DynamicGridLayout::Register(registry);
    ForceCanvasRefesh::Register(registry);
    EditorOnly::Register(registry);
    GizmoMeasure::Register(registry);
    OnObjectEnabled::Register(registry);
    OpenWebAddress::Register(registry);
    ShowOnVideoFinish::Register(registry);
    NotificationsManager::Register(registry);
    RegisterMapCameras(registry);
}
