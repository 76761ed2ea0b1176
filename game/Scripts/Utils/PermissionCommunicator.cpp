/*
 * Turns a permission type into a live query of the system by Android permission name. Nothing is
 * remembered here; comparing the answer with the stored decision is left to PermissionsManager,
 * which calls in.
 */
#include "game/Scripts/Utils/PermissionCommunicator.h"

#include "engine/device/PermissionService.h"
#include "game/Scripts/Utils/PermissionsManager.h"

namespace Tovik::Utils {

bool PermissionCommunicator::IsPermissionGranted(PermissionType type) {
    switch (type) {
    case PermissionType::camera:
        return IsCameraPermissionGranted();
    case PermissionType::location:
        return IsLocationPermissionGranted();
    }
    return true;
}

bool PermissionCommunicator::IsLocationPermissionGranted() {
    return engine::PermissionService::IsGranted(kLocation);
}

bool PermissionCommunicator::IsCameraPermissionGranted() {
    return engine::PermissionService::IsGranted(kCamera);
}

} // namespace Tovik::Utils
