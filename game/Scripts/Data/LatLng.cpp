/*
 * Checks a position's ranges once, on construction, and prints it for logs.
 */
#include "game/Scripts/Data/LatLng.h"

#include "engine/core/TextFormat.h"

#include <stdexcept>

LatLng::LatLng(double latitude, double longitude) {
    // Written as a negated range test because NaN fails both comparisons; testing for "below -90
    // or above 90" would let it through.
    if (!(latitude >= -90 && latitude <= 90))
        throw std::out_of_range("Latitude " + engine::TextFormat::ToText(latitude) + " is outside -90..90");
    if (!(longitude >= -180 && longitude <= 180))
        throw std::out_of_range("Longitude " + engine::TextFormat::ToText(longitude) +
                                " is outside -180..180");
    latitude_ = latitude;
    longitude_ = longitude;
}

std::string LatLng::ToString() const {
    return "(" + engine::TextFormat::ToText(latitude_) + ", " + engine::TextFormat::ToText(longitude_) + ")";
}
