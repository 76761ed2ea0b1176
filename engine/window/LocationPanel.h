#pragma once
// The simulator panel's location section: the device position as the simulator moves it.
//   - the source and its status ("simulated: Running", "gpsd localhost:2947: Lost") and the last fix;
//   - a minimap of the trail: the street graph of the live street map's data (of "maps/OldTown" before
//     a map exists), its markers in gold, the device in cyan; a click on it puts the device there;
//   - the arrow keys walk the device at 1.4 m/s (SimulatedLocationSource::kWalkingSpeed), north up;
//     read from the game's own input, so they still reach the game (and a script's `key` walks too),
//     and they do not walk while a text field of the panel has the keyboard;
//   - a GPX track loaded by its path and played back at a chosen speed, or stopped.
// With another source than the simulator (--gps gpsd or gpx) only the status and the minimap show.
// Main thread, inside the panel's Dear ImGui frame.

#include "engine/content/ContentOperation.h"
#include "engine/location/LocationFix.h"
#include "engine/map/StreetGraph.h"

#include <optional>
#include <string>

namespace engine {

class LocationPanel {
public:
    /// Height of the minimap, in window units (its width is the panel's).
    static constexpr float kMapHeight = 240;

    /// A rectangle of the minimap on screen and the (lat, lng) box it shows, north up, at one scale
    /// for both directions (metres on the ground).
    struct Frame {
        float left = 0, top = 0, width = 0, height = 0;
        double south = 0, west = 0, north = 0, east = 0;

        /// The (lat, lng) at screen point (x, y).
        LocationFix At(float x, float y) const;
        /// The screen point of (lat, lng).
        void Point(double lat, double lng, float& x, float& y) const;
        /// A frame of (left, top, width, height) that shows the box (south..north, west..east) whole,
        /// centred, with the same metres per unit across and down.
        static Frame Fit(float left, float top, float width, float height, double south, double west,
                         double north, double east);
    };

    /// Once a frame, shown or not: turns the arrow keys held (as the game's input reads them) into the
    /// simulator's walking velocity.
    void Update();
    /// The section's contents, inside the panel's window.
    void Draw();

private:
    /// Reads the street graph once the map bundle is held; asks for it the first time.
    void LoadGraph();
    void DrawMinimap();
    void DrawTrack();

    /// The velocity last handed to the simulator, north and east m/s.
    double north_ = 0, east_ = 0;
    /// The panel's own hold on the map bundle, asked for once.
    std::optional<ContentOperation<int64_t>> hold_;
    std::optional<StreetGraph> graph_;
    std::string graphError_;
    double south_ = 0, west_ = 0, northEdge_ = 0, eastEdge_ = 0;
    char trackPath_[512] = {};
    float trackSpeed_ = 1;
    std::string trackError_;
};

} // namespace engine
