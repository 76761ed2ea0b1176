/*
 * Lets a user steer the simulated location with the arrow keys, a click on a small street map or a
 * recorded track, and shows the current position. Update turns keys into a velocity and remembers
 * in north_ and east_ the last one it sent; clicks and Play reset that memory. Draw shows the
 * status and the map, whose street graph is loaded step by step over repeated draws. A frame
 * computed on each draw converts between screen points and coordinates in both directions.
 */
#include "engine/window/LocationPanel.h"

#include "engine/content/ContentBundles.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/location/GpxTrack.h"
#include "engine/location/LocationService.h"
#include "engine/map/MapIndex.h"
#include "engine/map/MapProjection.h"
#include "engine/map/MarkerManager.h"
#include "engine/map/StreetMap.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr const char* kDefaultMap = "maps/OldTown";

// The live map decides which content is read; the default serves while there is none.
std::string MapKey() {
    const StreetMap* map = StreetMap::LiveInstance();
    return map ? map->mapKey : std::string(kDefaultMap);
}

double MetresPerDegreeLng(double lat) {
    // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees it is half as
    // long as at the equator.
    return MapProjection::kMetresPerDegreeLat * std::cos(lat * 3.14159265358979323846 / 180.0);
}

} // namespace

LocationFix LocationPanel::Frame::At(float x, float y) const {
    LocationFix fix;
    fix.longitude = west + (east - west) * (x - left) / width;
    // Screen y grows downwards while latitude grows upwards, hence the subtraction. With top 0,
    // height 100, north 50 and south 40, a y of 25 gives 47.5.
    fix.latitude = north - (north - south) * (y - top) / height;
    return fix;
}

void LocationPanel::Frame::Point(double lat, double lng, float& x, float& y) const {
    // The fraction is worked out in double and only then narrowed, since a float holds too few
    // digits for street-level differences in degrees.
    x = left + static_cast<float>((lng - west) / (east - west)) * width;
    y = top + static_cast<float>((north - lat) / (north - south)) * height;
}

LocationPanel::Frame LocationPanel::Frame::Fit(float left, float top, float width, float height, double south,
                                               double west, double north, double east) {
    const double midLat = (south + north) / 2, midLng = (west + east) / 2;
    const double kLng = MetresPerDegreeLng(midLat);
    // The floor of one metre keeps the scale above zero when all nodes lie on one spot; Point
    // would otherwise divide by zero.
    const double metresAcross = std::max((east - west) * kLng, 1.0);
    const double metresDown = std::max((north - south) * MapProjection::kMetresPerDegreeLat, 1.0);
    // One scale for both directions: the larger share decides, the other is widened around the middle.
    const double perUnit = std::max(metresAcross / width, metresDown / height);
    // An area of 1000 by 500 metres in 200 by 200 pixels needs 5 and 2.5 metres per pixel. The 5
    // wins, so the height covers 1000 metres, 250 extra on either side.
    const double halfLng = perUnit * width / 2 / kLng;
    const double halfLat = perUnit * height / 2 / MapProjection::kMetresPerDegreeLat;
    return Frame{
        left, top, width, height, midLat - halfLat, midLng - halfLng, midLat + halfLat, midLng + halfLng};
}

void LocationPanel::Update() {
    Engine* engine = Engine::TryCurrent();
    if (!engine)
        return;
    SimulatedLocationSource* simulator = engine->Service<LocationService>().simulated();
    if (!simulator)
        return;
    // The keys as the game sees them: what the panel's text fields take never reaches them.
    double north = (Input::GetKey("up") ? 1 : 0) - (Input::GetKey("down") ? 1 : 0);
    double east = (Input::GetKey("right") ? 1 : 0) - (Input::GetKey("left") ? 1 : 0);
    // Up and right together give (1, 1) with length 1.414, so each part is scaled to about 0.707
    // of walking speed and diagonals are no faster. Opposite keys cancel out, and the zero length
    // is kept away from the division.
    const double length = std::hypot(north, east);
    if (length > 0) {
        north *= SimulatedLocationSource::kWalkingSpeed / length;
        east *= SimulatedLocationSource::kWalkingSpeed / length;
    }
    if (north == north_ && east == east_)
        return;
    // Only a change of keys touches the simulator, so a walk, a click or a track is never cut short by
    // keys nobody presses.
    if (simulator->SetVelocity(north, east) || (north == 0 && east == 0)) {
        // A velocity the simulator refuses is not remembered, so it still counts as a change and
        // is offered again on the next Update. A stop is remembered either way.
        north_ = north;
        east_ = east;
    }
}

// Called on every draw of the map, and does nothing more once a graph or an error is stored.
// Returning without either means that the next draw tries again.
void LocationPanel::LoadGraph() {
    if (graph_ || !graphError_.empty())
        return;
    Engine* engine = Engine::TryCurrent();
    if (!engine)
        return;
    ContentBundles& bundles = engine->Service<ContentBundles>();
    const std::string indexKey = MapKey() + "/index";
    if (!hold_ && bundles.IsStarted()) // a hold of the panel's own, however the game holds its bundles
        hold_ = bundles.DownloadDependencies(indexKey, false);
    // A download still running is no error; only one that finished without success ends the
    // attempts.
    if (hold_ && hold_->isDone() && !hold_->succeeded()) {
        graphError_ = hold_->error();
        return;
    }
    std::string bytes, error;
    if (!bundles.ReadBytes(indexKey, bytes, error))
        return; // not held yet
    MapIndex index;
    StreetGraph graph;
    // The steps run in order and stop at the first failure: the graph's key is known only once the
    // index is decoded, and error then holds that step's message.
    if (!index.Decode(bytes, indexKey, error) || !bundles.ReadBytes(index.graphKey, bytes, error) ||
        !graph.Decode(bytes, index.graphKey, error)) {
        graphError_ = error;
        return;
    }
    // Without nodes the limits below would stay inverted, leaving the map no area to fit.
    if (graph.nodes.empty()) {
        graphError_ = "the street graph has no streets";
        return;
    }
    // The start values lie beyond any real degree, so the first node replaces all four.
    south_ = west_ = 1e9;
    northEdge_ = eastEdge_ = -1e9;
    for (const StreetGraph::Node& node : graph.nodes) {
        south_ = std::min(south_, node.lat);
        northEdge_ = std::max(northEdge_, node.lat);
        west_ = std::min(west_, node.lng);
        eastEdge_ = std::max(eastEdge_, node.lng);
    }
    // Stored last, because DrawMinimap takes a present graph as the sign that the four limits are
    // set.
    graph_ = std::move(graph);
}

void LocationPanel::Draw() {
    Engine* engine = Engine::TryCurrent();
    if (!engine)
        return;
    LocationService& service = engine->Service<LocationService>();
    const LocationSource& source = service.Source();
    ImGui::Text("%s: %s", source.name().c_str(), LocationSource::StatusName(source.status()));
    if (const std::optional<LocationFix> fix = service.lastFix())
        ImGui::Text("%.6f, %.6f", fix->latitude, fix->longitude);
    else
        ImGui::TextUnformatted("no position yet");
    DrawMinimap();
    // DrawTrack uses the simulator without testing it, so it must stay behind this check.
    if (service.simulated()) {
        ImGui::TextDisabled("arrow keys: walk at 1.4 m/s; click the map: go there");
        DrawTrack();
    }
}

void LocationPanel::DrawMinimap() {
    LoadGraph();
    if (!graph_) {
        ImGui::TextDisabled("%s", graphError_.empty() ? "reading the map..." : graphError_.c_str());
        return;
    }
    // Taken before the button is added, because adding it moves the layout cursor on.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // The minimum of 50 leaves 34 pixels between the margins, so Fit never divides by a zero or
    // negative width.
    const float width = std::max(ImGui::GetContentRegionAvail().x, 50.0f);
    // Reserves the space in the layout and catches the clicks. The click test further down refers
    // to the last item added, so no other widget may come in between; shapes added to the draw
    // list do not count.
    ImGui::InvisibleButton("##minimap", ImVec2(width, kMapHeight));
    // A margin inside the canvas, so that the outer streets do not touch its edge.
    constexpr float kMargin = 8;
    const Frame frame = Frame::Fit(at.x + kMargin, at.y + kMargin, width - 2 * kMargin,
                                   kMapHeight - 2 * kMargin, south_, west_, northEdge_, eastEdge_);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(at, ImVec2(at.x + width, at.y + kMapHeight), IM_COL32(22, 24, 36, 255));
    for (const StreetGraph::Edge& edge : graph_->edges) {
        const StreetGraph::Node& a = graph_->nodes[edge.a];
        const StreetGraph::Node& b = graph_->nodes[edge.b];
        float px, py;
        // The pen starts at node a; each step draws a line from it and moves it along, through the
        // shape points to node b. An edge without shape points becomes one straight line.
        frame.Point(a.lat, a.lng, px, py);
        const bool named = !edge.name.empty();
        const ImU32 colour = named ? IM_COL32(235, 190, 120, 255) : IM_COL32(140, 120, 95, 255);
        auto step = [&](double lat, double lng) {
            float x, y;
            frame.Point(lat, lng, x, y);
            draw->AddLine(ImVec2(px, py), ImVec2(x, y), colour, named ? 2.0f : 1.0f);
            px = x;
            py = y;
        };
        for (const StreetGraph::Point& p : edge.shape)
            step(p.lat, p.lng);
        step(b.lat, b.lng);
    }
    if (StreetMap* map = StreetMap::LiveInstance())
        for (const MarkerItem& item : map->markers().Items()) {
            float x, y;
            // Marker positions hold the longitude in x and the latitude in y, the reverse of
            // Point's parameter order.
            frame.Point(item.position.y, item.position.x, x, y);
            draw->AddCircleFilled(ImVec2(x, y), 3.5f, IM_COL32(240, 200, 60, 255));
        }
    LocationService& service = Engine::Current().Service<LocationService>();
    // Drawn after the streets and markers, so the position stays visible on top of them.
    if (const std::optional<LocationFix> fix = service.lastFix()) {
        float x, y;
        frame.Point(fix->latitude, fix->longitude, x, y);
        draw->AddCircleFilled(ImVec2(x, y), 5, IM_COL32(60, 230, 240, 255));
        draw->AddCircle(ImVec2(x, y), 8, IM_COL32(60, 230, 240, 160), 0, 1.5f);
    }
    if (ImGui::IsItemClicked(ImGuiMouseButton_Left))
        if (SimulatedLocationSource* simulator = service.simulated()) {
            const ImVec2 mouse = ImGui::GetMousePos();
            // A click in the margin lies outside the frame, and At then extrapolates a little
            // beyond the fitted area.
            const LocationFix there = frame.At(mouse.x, mouse.y);
            simulator->SetPosition(there.latitude, there.longitude);
            // With the memory cleared, a key still held counts as a change, and the next Update
            // sends its velocity again. With no key held, nothing is sent.
            north_ = east_ = 0;
        }
}

void LocationPanel::DrawTrack() {
    SimulatedLocationSource* simulator = Engine::Current().Service<LocationService>().simulated();
    ImGui::SetNextItemWidth(-1);
    ImGui::InputTextWithHint("##gpx", "GPX file", trackPath_, sizeof(trackPath_));
    ImGui::SetNextItemWidth(120);
    // The logarithmic scale gives the low speeds more of the slider's travel. The value is passed
    // on only by Play, so moving the slider alone does not reach a running track.
    ImGui::SliderFloat("speed", &trackSpeed_, 0.5f, 20.0f, "%.1fx", ImGuiSliderFlags_Logarithmic);
    ImGui::SameLine();
    if (ImGui::Button("Play")) {
        // A failed load leaves the simulator as it was and only fills the error shown at the
        // bottom.
        std::optional<GpxTrack> track = GpxTrack::Load(trackPath_, trackError_);
        if (track) {
            trackError_.clear();
            simulator->PlayTrack(std::move(*track), trackSpeed_);
            // As after a click, keys still held count as new and take over from the track on the
            // next Update.
            north_ = east_ = 0;
        }
    }
    ImGui::SameLine();
    if (ImGui::Button("Stop"))
        simulator->Halt();
    if (const TrackPlayback* playback = simulator->playback())
        ImGui::Text("track: %.0f of %.0f s%s", playback->elapsed(), playback->track().duration(),
                    playback->finished() ? " (at its end)" : "");
    // The message stays through later draws until a track loads.
    if (!trackError_.empty())
        ImGui::TextColored(ImVec4(1, 0.5f, 0.4f, 1), "%s", trackError_.c_str());
}

} // namespace engine
