/*
 * Turns the text of a source option into a kind with its host, port or file, and back into text,
 * and builds the matching source. Parse splits the value at its first colon, so a file name may
 * hold further colons, and fills a local copy that replaces the caller's option only when the
 * whole value is good. On a bad value the caller gets a message and its option is unchanged.
 */
#include "engine/location/LocationSourceOption.h"

#include "engine/location/GpsdLocationSource.h"
#include "engine/location/GpxLocationSource.h"
#include "engine/location/SimulatedLocationSource.h"

#include <charconv>

namespace engine {

namespace {

constexpr const char* kForms = "simulated, gpsd[:HOST[:PORT]] or gpx:FILE";

} // namespace

std::optional<std::string> LocationSourceOption::Parse(std::string_view value, LocationSourceOption& out) {
    const std::string quoted = "--gps " + std::string(value) + ": ";
    const size_t colon = value.find(':');
    // Without a colon, find gives npos and substr takes the whole value: "gpsd" is the kind gpsd
    // with an empty rest, which keeps the default host and port.
    const std::string_view kind = value.substr(0, colon);
    // A plain flag and view rather than an optional view: g++ 12's optimiser misreads the latter.
    const bool hasRest = colon != std::string_view::npos;
    const std::string_view rest = hasRest ? value.substr(colon + 1) : std::string_view();
    LocationSourceOption parsed;
    if (value.empty())
        return "--gps needs a source: " + std::string(kForms);
    if (kind == "simulated") {
        if (hasRest)
            return quoted + "simulated takes no value";
        parsed.kind = Kind::Simulated;
    } else if (kind == "gpx") {
        if (rest.empty())
            return quoted + "gpx needs a file, as gpx:FILE";
        parsed.kind = Kind::Gpx;
        parsed.file = std::string(rest);
    } else if (kind == "gpsd") {
        parsed.kind = Kind::Gpsd;
        std::string_view address = rest;
        std::string_view host;
        std::optional<std::string_view> port;
        // "[::1]:2948" has its ] at index 4, so the host is the 3 characters "::1" and the ":2948"
        // after it gives the port.
        if (address.starts_with('[')) {
            const size_t close = address.find(']');
            if (close == std::string_view::npos)
                return quoted + "the host \"" + std::string(address) + "\" has no closing ]";
            host = address.substr(1, close - 1);
            const std::string_view after = address.substr(close + 1);
            if (!after.empty() && !after.starts_with(':'))
                return quoted + "expected :PORT after the host, not \"" + std::string(after) + "\"";
            if (!after.empty())
                port = after.substr(1);
        } else {
            const size_t split = address.find(':');
            host = address.substr(0, split);
            if (split != std::string_view::npos)
                port = address.substr(split + 1);
            // A bare "::1" splits at its first colon into an empty host and the port ":1"; the
            // colon left in the port gives it away.
            if (port && port->find(':') != std::string_view::npos)
                return quoted + "too many parts; write an IPv6 host in brackets, as gpsd:[::1]:2947";
        }
        // An empty host keeps the default: "gpsd::2948" changes only the port.
        if (!host.empty())
            parsed.host = std::string(host);
        if (port) {
            int number = 0;
            const auto [end, ec] = std::from_chars(port->data(), port->data() + port->size(), number);
            // from_chars stops at the first character it cannot use, so the end is checked too:
            // "29x" would otherwise pass as 29. An empty port, as in "gpsd:host:", is refused, not
            // defaulted.
            if (port->empty() || ec != std::errc() || end != port->data() + port->size() || number < 1 ||
                number > 65535)
                return quoted + "the port \"" + std::string(*port) + "\" is not a number from 1 to 65535";
            parsed.port = number;
        }
    } else {
        return quoted + "unknown source \"" + std::string(kind) + "\"; expected " + kForms;
    }
    out = parsed;
    return std::nullopt;
}

std::string LocationSourceOption::ToString() const {
    switch (kind) {
    case Kind::Simulated:
        return "simulated";
    case Kind::Gpx:
        return "gpx:" + file;
    case Kind::Gpsd:
        break;
    }
    // Parse accepts a host with colons only in brackets, so they are put back to let the text be
    // parsed again.
    const bool bracket = host.find(':') != std::string::npos;
    return "gpsd:" + (bracket ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::unique_ptr<LocationSource> LocationSourceOption::CreateSource() const {
    switch (kind) {
    case Kind::Gpsd:
        return std::make_unique<GpsdLocationSource>(GpsdLocationSource::Options{host, port});
    case Kind::Gpx:
        return std::make_unique<GpxLocationSource>(file);
    case Kind::Simulated:
        break;
    }
    return std::make_unique<SimulatedLocationSource>();
}

} // namespace engine
