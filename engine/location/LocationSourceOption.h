#pragma once
// The `--gps` option: which source gives the device's position.
//   simulated               the simulator (the default)
//   gpsd[:HOST[:PORT]]      gpsd at HOST (default localhost; an IPv6 address in brackets) and PORT
//                           (default 2947); an empty HOST is the default one
//   gpx:FILE                the GPX track FILE, played in real time

#include "engine/location/LocationSource.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A parsed `--gps` value.
struct LocationSourceOption {
    enum class Kind { Simulated, Gpsd, Gpx };

    Kind kind = Kind::Simulated;
    std::string host = "localhost";
    int port = 2947;
    std::string file;

    /// Reads `value`, the text after `--gps`. Returns the message for a bad value ("--gps ...").
    static std::optional<std::string> Parse(std::string_view value, LocationSourceOption& out);
    /// The option as it would be written ("gpsd:localhost:2947").
    std::string ToString() const;
    /// A new, stopped source of this kind.
    std::unique_ptr<LocationSource> CreateSource() const;
};

} // namespace engine
