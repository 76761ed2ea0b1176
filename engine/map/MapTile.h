#pragma once
// One square tile of the street map's ground: its mesh, cut to the tile's square, in sub-meshes by
// kind (the renderer colours each kind), and the anchors of the street names shown on it.
//
// Positions are in metres around the map's centre (see MapProjection and MapIndex): x east, y up,
// z north, never world units. Triangles wind their front clockwise as seen from the side their
// normal points to (the engine's rule for meshes), so the ground faces up and walls face outwards.
// Each part is one kind; parts come in Kind order, which is also the order to draw them in.
//
// File format (little-endian, no padding), written by the content build (tools/build_map):
//   magic        8 bytes "GMAPTIL1" (the last character is the format version)
//   column, row  i32 each: the tile covers x in [column, column + 1) * size, z likewise with row
//   bounds       f32 minX, minZ, maxX, maxZ, metres
//   vertices     u32 count, then per vertex f32 x, y, z and i8 nx, ny, nz (the normal times 127), u8 0
//   indices      u32 count, then per index u16 when there are at most 65,535 vertices, else u32;
//                three per triangle
//   parts        u32 count, then per part u8 kind, u32 first index, u32 index count
//   labels       u32 count, then per label u8 kind (the street's class), f32 x, z, f32 direction x, z
//                (a unit vector along the street, pointing east, or north when the street runs
//                north-south), u16 name length and the name's UTF-8 bytes
// Nothing follows the last label. Decode refuses a file cut short, with bytes left over, an index
// past the vertices, a part past the indices or not a whole number of triangles, or an unknown kind.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MapTile {
public:
    /// What a sub-mesh shows. Ground to Water are areas, Path to Primary road classes (narrowest
    /// first), Building the extruded footprints.
    enum class Kind : uint8_t {
        Ground,
        Cemetery,
        Park,
        Water,
        Path,
        Footway,
        Service,
        Residential,
        Tertiary,
        Secondary,
        Primary,
        Building,
    };
    static constexpr int kKindCount = 12;

    struct Vertex {
        float x = 0, y = 0, z = 0;
        /// The unit normal times 127, rounded.
        int8_t nx = 0, ny = 0, nz = 0;
    };
    /// A run of triangles of one kind: indices [firstIndex, firstIndex + indexCount).
    struct Part {
        Kind kind = Kind::Ground;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    /// Where a street's name is written: at (x, z), along (directionX, directionZ).
    struct Label {
        Kind kind = Kind::Residential;
        float x = 0, z = 0;
        float directionX = 1, directionZ = 0;
        std::string name;
    };

    int32_t column = 0;
    int32_t row = 0;
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Part> parts;
    std::vector<Label> labels;

    /// The file's bytes.
    std::string Encode() const;
    /// Reads a tile file; false with `error` set (naming `file`) when the bytes are not a valid tile.
    bool Decode(std::string_view bytes, const std::string& file, std::string& error);

    /// "ground", "cemetery", ... "building".
    static const char* KindName(Kind kind);
    /// Whether the kind is a road class.
    static bool IsRoad(Kind kind) { return kind >= Kind::Path && kind <= Kind::Primary; }
};

} // namespace engine
