#pragma once
// A track read from a GPX 1.1 file (GPX 1.0 reads the same): the points of its tracks (trkpt, every
// track and segment in file order); without any, the points of its routes (rtept); without those, its
// waypoints (wpt). Each point has lat and lon attributes in degrees and may have a <time> (ISO 8601,
// UTC unless it carries an offset).
//
// A point whose lat or lon is missing, not a number or out of range is dropped with a warning that
// names the file and line ("walk.gpx:12: ..."); an unreadable time leaves the point without one, also
// with a warning. The rest of the file plays.
//
// Playing time: each leg between two points takes the difference of their times when both have one
// and it is not negative, else its great-circle length walked at kDefaultSpeed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The points of a GPX file, with the time each is reached when played back.
class GpxTrack {
public:
    /// Walking speed for legs without usable times, in metres per second.
    static constexpr double kDefaultSpeed = 1.4;

    struct Point {
        double latitude = 0;
        double longitude = 0;
        /// Unix time from the file's <time>, when it has a readable one.
        std::optional<double> time;
        /// Seconds from the first point when played back.
        double offset = 0;
    };

    /// Reads the file at `path`. Warnings for dropped points go to the log; on failure (unreadable,
    /// not well-formed XML, no usable point) returns none and sets `error` ("walk.gpx:3: not
    /// well-formed (invalid token)"). Main thread (it logs).
    static std::optional<GpxTrack> Load(const std::string& path, std::string& error);
    /// The same from text; `name` stands for the file in messages.
    static std::optional<GpxTrack> Parse(std::string_view xml, const std::string& name, std::string& error);

    /// The points in playing order; never empty for a loaded track.
    const std::vector<Point>& points() const { return points_; }
    /// Seconds from the first point to the last.
    double duration() const { return points_.empty() ? 0 : points_.back().offset; }
    /// The first point's time, when it has one: the clock that playback's fixes are stamped with.
    std::optional<double> startTime() const { return points_.empty() ? std::nullopt : points_.front().time; }

    /// Reads an ISO 8601 date and time ("2024-05-01T10:00:00Z", "2024-05-01T12:00:00.5+02:00") as
    /// Unix time; none when it is not one.
    static std::optional<double> ParseTime(std::string_view text);

private:
    std::vector<Point> points_;
};

} // namespace engine
