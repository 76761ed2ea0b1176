#pragma once
// The connectivity test: a ping of the engine's probe address (PingService::ProbeAddress), answered
// within about 3 seconds or counted as failed. The web client and the AR session continue their work
// in its callback.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <functional>

class NetworkChecker : public engine::Behaviour {
public:
    /// Starts one probe and calls `onComplete` with true when the probe address answered in time, false
    /// otherwise. The probe runs on the engine's routine host, so it outlives the caller's scene.
    static void IsConnectedToInternet(std::function<void(bool)> onComplete);

    /// The probe as a routine, for a behaviour that runs it itself (it then ends with that behaviour):
    /// a ping, 1 s of waiting, then up to 2 s more of scaled frame time for the answer; it logs the
    /// round trip in whole milliseconds (-1 without an answer) and whether it answered, then calls
    /// `onComplete` (when given) with that.
    static engine::Routine CheckInternet(std::function<void(bool)> onComplete);
};
