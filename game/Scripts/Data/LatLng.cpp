#include "game/Scripts/Data/LatLng.h"

#include "engine/core/Text.h"

#include <stdexcept>

LatLng::LatLng(double latitude, double longitude) {
    if (!(latitude >= -90 && latitude <= 90))
        throw std::out_of_range("Latitude " + engine::Text::ToText(latitude) + " is outside -90..90");
    if (!(longitude >= -180 && longitude <= 180))
        throw std::out_of_range("Longitude " + engine::Text::ToText(longitude) + " is outside -180..180");
    latitude_ = latitude;
    longitude_ = longitude;
}

std::string LatLng::ToString() const {
    return "(" + engine::Text::ToText(latitude_) + ", " + engine::Text::ToText(longitude_) + ")";
}
