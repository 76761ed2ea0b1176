#pragma once
// The map's local projection: metres east (x) and north (z) of a centre point, on a sphere of radius
// 6,376,500 m (111,290.9 m per degree of latitude, times the cosine of the centre's latitude per degree
// of longitude). The map's tiles are in these metres around the centre their index names; the world
// shows them at kMetresPerWorldUnit (55/15 m) per unit, x east, y up, z north.

namespace engine {

class MapProjection {
public:
    /// Metres per degree of latitude.
    static constexpr double kMetresPerDegreeLat = 111290.9;
    /// Metres per world unit on the map (55/15 = 3.667 m).
    static constexpr double kMetresPerWorldUnit = 55.0 / 15.0;

    /// A projection around (`centreLat`, `centreLng`), degrees.
    MapProjection(double centreLat, double centreLng);

    double CentreLat() const { return centreLat_; }
    double CentreLng() const { return centreLng_; }
    /// Metres per degree of longitude at the centre.
    double MetresPerDegreeLng() const { return metresPerDegreeLng_; }

    /// Metres east of the centre.
    double X(double lng) const { return (lng - centreLng_) * metresPerDegreeLng_; }
    /// Metres north of the centre.
    double Z(double lat) const { return (lat - centreLat_) * kMetresPerDegreeLat; }
    double Lat(double z) const { return centreLat_ + z / kMetresPerDegreeLat; }
    double Lng(double x) const { return centreLng_ + x / metresPerDegreeLng_; }

    /// The distance in metres between two points, on the local projection at their mean latitude
    /// (within a millimetre of the great-circle distance over a few hundred metres).
    static double Distance(double lat1, double lng1, double lat2, double lng2);

private:
    double centreLat_;
    double centreLng_;
    double metresPerDegreeLng_;
};

} // namespace engine
