/*
 * Turns GPX text into a list of points with playing offsets. Load reads the file whole and hands
 * it to Parse, which drives expat; the element callbacks sort points into one list per kind in a
 * GpxParse, and the character callback gathers the text of their times. Once the parser is freed,
 * the first list that is not empty becomes the track and a last pass adds up the offsets. Problems
 * that reject the file come back through the error string, while a problem with a single point is
 * only logged.
 */
#include "engine/location/GpxTrack.h"

#include "engine/core/Log.h"
#include "engine/location/GreatCircle.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <expat.h>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The order is the order of preference, since Parse takes the first list that has points. kKinds
// is the count and must stay last, and kKindNames must follow the same order.
enum Kind { kTrackPoint, kRoutePoint, kWayPoint, kKinds };
constexpr const char* kKindNames[kKinds] = {"trkpt", "rtept", "wpt"};

/// The element's name without its namespace (the parser joins them with a blank).
std::string_view LocalName(const XML_Char* name) {
    // With a namespace the parser gives "URI trkpt", without one just "trkpt"; both come out as
    // "trkpt".
    std::string_view full(name);
    const size_t blank = full.rfind(' ');
    return blank == std::string_view::npos ? full : full.substr(blank + 1);
}

std::string_view TrimBlanks(std::string_view text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// A finite number that is the whole of `text` (blanks around it allowed).
std::optional<double> ParseNumber(std::string_view text) {
    text = TrimBlanks(text);
    double value = 0;
    // from_chars ignores the locale, so the decimal sign is a point everywhere. It stops at the
    // first character that does not fit, so "12.5abc" is caught by comparing `end`; it also reads
    // "inf" and "nan", which the isfinite test refuses.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// Days from 1970-01-01 to the given civil date (proleptic Gregorian calendar).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March so that the leap day falls at the end of one: January and
    // February belong to the year before.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since March 1. With March as month 0, (153 * month + 2) / 5 is the number of days
    // before the month: for April (153 * 1 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01 the year becomes 1969, era 4 and yoe
    // 369, so doy is 306 and doe 135080; 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The state of one parse, which expat passes to each callback as user data. `depth` counts the
// open elements and `pointDepth` keeps the depth of the point being read, so that End can tell the
// point's own end tag from those of the elements inside it.
struct GpxParse {
    std::string name;
    XML_Parser parser = nullptr;
    int depth = 0;
    bool rootChecked = false;
    std::string rootError;
    std::vector<GpxTrack::Point> points[kKinds];

    // The point being read, while pointDepth >= 0.
    int pointDepth = -1;
    Kind pointKind = kTrackPoint;
    // A point with a bad coordinate is still followed to its end tag, so that its children are
    // consumed with it, but it is not stored.
    bool pointGood = false;
    unsigned long pointLine = 0;
    GpxTrack::Point point;
    bool inTime = false;
    unsigned long timeLine = 0;
    std::string timeText;

    std::string Where(unsigned long line) const { return name + ":" + std::to_string(line) + ": "; }

    /// Reads the lat or lon attribute of the point starting now; false (with a warning) when bad.
    bool ReadCoordinate(const XML_Char** attributes, const char* attribute, double limit, double& out) {
        const char* raw = nullptr;
        // Expat lists names and values in turn and ends the list with a null pointer.
        for (int i = 0; attributes[i]; i += 2)
            if (std::strcmp(attributes[i], attribute) == 0)
                raw = attributes[i + 1];
        const std::string what = Where(pointLine) + kKindNames[pointKind] + " ";
        if (!raw) {
            Log::Warning(what + "has no " + attribute + "; point dropped");
            return false;
        }
        const std::optional<double> value = ParseNumber(raw);
        if (!value) {
            Log::Warning(what + attribute + " \"" + raw + "\" is not a number; point dropped");
            return false;
        }
        if (*value < -limit || *value > limit) {
            const std::string range = limit == 90 ? "-90..90" : "-180..180";
            Log::Warning(what + attribute + " " + std::string(TrimBlanks(raw)) + " is out of range (" +
                         range + "); point dropped");
            return false;
        }
        out = *value;
        return true;
    }

    void Start(const XML_Char* element, const XML_Char** attributes) {
        ++depth;
        const std::string_view local = LocalName(element);
        if (!rootChecked) {
            rootChecked = true;
            if (local != "gpx") {
                rootError = name + ": not a GPX file (its root element is <" + std::string(local) + ">)";
                // XML_FALSE makes the stop final: XML_Parse returns an error, and Parse then
                // reports rootError instead of expat's own message.
                XML_StopParser(parser, XML_FALSE);
            }
            return;
        }
        // While a point is open, another point element inside it is not taken as a point of its
        // own.
        if (pointDepth < 0) {
            for (int kind = 0; kind < kKinds; ++kind) {
                if (local != kKindNames[kind])
                    continue;
                pointDepth = depth;
                pointKind = static_cast<Kind>(kind);
                pointLine = XML_GetCurrentLineNumber(parser);
                point = {};
                // Both coordinates are read so that each problem is reported.
                const bool latitude = ReadCoordinate(attributes, "lat", 90, point.latitude);
                const bool longitude = ReadCoordinate(attributes, "lon", 180, point.longitude);
                pointGood = latitude && longitude;
            }
        } else if (depth == pointDepth + 1 && local == "time") {
            // Only a direct child of the point gets here, so a time nested deeper, as in an
            // extension, is ignored. If a point has several times, the last one counts.
            inTime = true;
            timeLine = XML_GetCurrentLineNumber(parser);
            timeText.clear();
        }
    }

    void End() {
        // The depth alone tells which element is closing. An element inside the time closes one
        // level deeper, matches neither branch and leaves the time open.
        if (inTime && depth == pointDepth + 1) {
            inTime = false;
            point.time = GpxTrack::ParseTime(TrimBlanks(timeText));
            if (!point.time && pointGood)
                Log::Warning(Where(timeLine) + "time \"" + std::string(TrimBlanks(timeText)) +
                             "\" is not a date and time; the point has no time");
        } else if (depth == pointDepth) {
            if (pointGood)
                points[pointKind].push_back(point);
            pointDepth = -1;
        }
        // Lowered last, because the tests above need the depth of the element that is closing.
        --depth;
    }
};

} // namespace

std::optional<double> GpxTrack::ParseTime(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS[.fraction][Z | +HH:MM | -HH:MM | +HHMM | -HHMM]
    auto digits = [&](size_t at, size_t count, int& out) {
        if (at + count > text.size())
            return false;
        out = 0;
        for (size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int year, month, day, hour, minute, second;
    // The length test has to come before the fixed positions such as text[16] are read.
    if (!digits(0, 4, year) || text.size() < 19 || text[4] != '-' || !digits(5, 2, month) || text[7] != '-' ||
        !digits(8, 2, day) || (text[10] != 'T' && text[10] != 't') || !digits(11, 2, hour) ||
        text[13] != ':' || !digits(14, 2, minute) || text[16] != ':' || !digits(17, 2, second))
        return std::nullopt;
    // Second 60 is allowed for leap seconds and gives the same Unix time as second 0 of the next
    // minute.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    size_t at = 19;
    double fraction = 0;
    if (at < text.size() && text[at] == '.') {
        double scale = 0.1;
        size_t start = ++at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, scale /= 10)
            fraction += (text[at] - '0') * scale;
        // A point with no digit after it is refused.
        if (at == start)
            return std::nullopt;
    }
    int offsetMinutes = 0;
    if (at < text.size()) {
        const char sign = text[at];
        // Z must be the last character; anything after it ends in the refusal below. A time
        // without Z or offset is likewise read as UTC.
        if ((sign == 'Z' || sign == 'z') && at + 1 == text.size()) {
        } else if (sign == '+' || sign == '-') {
            int offsetHours = 0, offsetMins = 0;
            // The colon moves the minutes from at + 3 to at + 4 and the required end from at + 5
            // to at + 6. "+02:00" gives 120 minutes and "-0530" gives -330.
            const bool colon = at + 3 < text.size() && text[at + 3] == ':';
            if (!digits(at + 1, 2, offsetHours) || !digits(at + (colon ? 4 : 3), 2, offsetMins) ||
                at + (colon ? 6 : 5) != text.size() || offsetHours > 23 || offsetMins > 59)
                return std::nullopt;
            offsetMinutes = (sign == '+' ? 1 : -1) * (offsetHours * 60 + offsetMins);
        } else {
            return std::nullopt;
        }
    }
    const long long days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The offset is subtracted because local time runs ahead of UTC by it: 12:00:00+02:00 is
    // 10:00:00 UTC.
    const long long seconds = days * 86400 + hour * 3600 + minute * 60 + second - offsetMinutes * 60;
    return static_cast<double>(seconds) + fraction;
}

std::optional<GpxTrack> GpxTrack::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

std::optional<GpxTrack> GpxTrack::Parse(std::string_view xml, const std::string& name, std::string& error) {
    error.clear();
    GpxParse state;
    state.name = name;
    // Namespace processing, so that <trkpt> and <gpx:trkpt> of the GPX namespace read alike.
    state.parser = XML_ParserCreateNS(nullptr, ' ');
    if (!state.parser) {
        error = name + ": out of memory";
        return std::nullopt;
    }
    XML_SetUserData(state.parser, &state);
    XML_SetElementHandler(
        state.parser,
        [](void* data, const XML_Char* element, const XML_Char** attributes) {
            static_cast<GpxParse*>(data)->Start(element, attributes);
        },
        [](void* data, const XML_Char*) { static_cast<GpxParse*>(data)->End(); });
    XML_SetCharacterDataHandler(state.parser, [](void* data, const XML_Char* text, int length) {
        // Expat may deliver one text in several pieces, so they are appended here and only parsed
        // at the end tag.
        auto* self = static_cast<GpxParse*>(data);
        if (self->inTime)
            self->timeText.append(text, static_cast<size_t>(length));
    });
    // The whole text goes in as one final piece, so a document that breaks off early is an error
    // too.
    const XML_Status status = XML_Parse(state.parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE);
    if (!state.rootError.empty()) {
        error = state.rootError;
    } else if (status != XML_STATUS_OK) {
        // The line and the error code live in the parser and must be read before it is freed.
        error = name + ":" + std::to_string(XML_GetCurrentLineNumber(state.parser)) + ": " +
                XML_ErrorString(XML_GetErrorCode(state.parser));
    }
    XML_ParserFree(state.parser);
    if (!error.empty())
        return std::nullopt;

    GpxTrack track;
    // The lists are tried in the order of Kind and never mixed: a file with 2 route points and 50
    // waypoints plays the 2 route points.
    for (auto& points : state.points) {
        if (!points.empty()) {
            track.points_ = std::move(points);
            break;
        }
    }
    if (track.points_.empty()) {
        error = name + ": no track, route or way point with a usable position";
        return std::nullopt;
    }
    for (size_t i = 1; i < track.points_.size(); ++i) {
        const Point& before = track.points_[i - 1];
        Point& point = track.points_[i];
        // -1 stands for no usable time. Times that run backwards also end up negative and take the
        // walking speed, while a difference of 0 is kept, so both points then share one offset.
        double seconds = -1;
        if (before.time && point.time)
            seconds = *point.time - *before.time;
        if (!(seconds >= 0))
            seconds =
                GreatCircle::Distance(before.latitude, before.longitude, point.latitude, point.longitude) /
                kDefaultSpeed;
        // Offsets add up from the first point, which stays at 0: a leg of 14 m without times takes
        // 14 / 1.4 = 10 s, so after an offset of 30 it ends at 40.
        point.offset = before.offset + seconds;
    }
    return track;
}

} // namespace engine
