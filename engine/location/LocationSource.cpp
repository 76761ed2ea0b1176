/*
 * Gives each source status a fixed English word; a value outside the enum falls past the switch
 * and gives "?".
 */
#include "engine/location/LocationSource.h"

namespace engine {

const char* LocationSource::StatusName(Status status) {
    switch (status) {
    case Status::Stopped:
        return "Stopped";
    case Status::Initializing:
        return "Initializing";
    case Status::Running:
        return "Running";
    case Status::Failed:
        return "Failed";
    case Status::Lost:
        return "Lost";
    }
    return "?";
}

} // namespace engine
