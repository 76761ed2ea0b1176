#pragma once
// The operating system's permission queries for the game's two run-time permissions.

#include <string>

namespace Tovik::Utils {

enum class PermissionType;

class PermissionCommunicator {
public:
    static constexpr const char* kLocation = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* kCamera = "android.permission.CAMERA";

    /// Camera or location as the system reports it now; true for any other type.
    static bool IsPermissionGranted(PermissionType type);
    static bool IsLocationPermissionGranted();
    static bool IsCameraPermissionGranted();
};

} // namespace Tovik::Utils
