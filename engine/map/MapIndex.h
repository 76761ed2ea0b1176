#pragma once
// What a street map is made of: its centre (the origin of its tiles' metres, see MapProjection), the
// size of its square tiles, and the content key of every tile, by column and row.
//
// File format (little-endian, no padding):
//   magic        8 bytes "GMAPIDX1"
//   centre       f64 latitude, f64 longitude, degrees
//   tile size    f32, metres
//   graph key    u16 length and bytes: the content key of the street graph (see StreetGraph)
//   tiles        u32 count, then per tile i32 column, i32 row, u16 key length and key bytes
// Nothing follows the last tile. Decode refuses a file cut short or with bytes left over, a tile size
// that is not above 0, and a column and row named twice.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MapIndex {
public:
    struct Tile {
        int32_t column = 0;
        int32_t row = 0;
        std::string key;
    };

    double centreLat = 0;
    double centreLng = 0;
    /// The side of a tile, metres: tile (c, r) covers x in [c, c + 1) * tileSize, z in [r, r + 1) * tileSize.
    float tileSize = 0;
    std::string graphKey;
    /// In column-major order of (column, row), as the content build writes them.
    std::vector<Tile> tiles;

    std::string Encode() const;
    /// Reads an index file; false with `error` set (naming `file`) when the bytes are not a valid index.
    bool Decode(std::string_view bytes, const std::string& file, std::string& error);
    /// The tile at (column, row); null when the map has none there.
    const Tile* Find(int32_t column, int32_t row) const;
};

} // namespace engine
