#pragma once
// Drives its object's local pose from the simulated device (ARDevice) every Update while enabled, so a
// camera under an origin at the world's origin stands where the device stands. Disabled, it leaves the
// pose as it is (a plain camera keeps its scene pose).

#include "engine/core/Behaviour.h"

namespace engine {

class TypeRegistry;

class ARTrackedPoseDriver : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    void OnEnable() override { Drive(); }
    void Update() override { Drive(); }

private:
    void Drive();
};

} // namespace engine
