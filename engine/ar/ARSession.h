#pragma once
// The AR session of a scene: while it is enabled the simulated device (ARDevice) tracks its pose in
// the world of `world`. Waking, it hands that world to the device, which starts over at the world's
// start pose, so every load of the AR scene begins in a fresh world. One per AR scene; the trackable
// managers and the tracked-pose driver work from the device, whichever object they are on.

#include "engine/ar/ARDevice.h"
#include "engine/ar/ARWorld.h"
#include "engine/core/Behaviour.h"

namespace engine {

class TypeRegistry;

class ARSession : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    enum class State {
        None,            ///< not woken yet
        Unsupported,     ///< no world to track in (logged as an error)
        Ready,           ///< woken, not enabled
        SessionTracking, ///< enabled: the device pose is tracked
    };

    /// The simulated world (content/ar/ar_world.json); null refuses to track, with an error.
    Ref<ARWorld> world;

    State state() const { return state_; }
    /// The first session of the loaded scenes that is tracking (active and enabled, with a world); null
    /// when none is: the device's camera image and the window's controls of its pose need one.
    static ARSession* Running();
    /// What the device supports.
    const ARDevice::Descriptor& descriptor() const;
    /// Starts the world over: the device back at the start pose, every plane and mesh chunk removed
    /// (planes reported as removed), every location anchor untracked.
    void Reset();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    State state_ = State::None;
};

} // namespace engine
