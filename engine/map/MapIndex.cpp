/*
 * Turns the index into its file bytes and back, and looks tiles up by column and row. Encode and
 * Decode walk the fields in the same order, so a change to one needs the same change in the other.
 * Decode fills a local index, checks it and moves it over this object as its last step, so a
 * refused file leaves the current contents untouched.
 */
#include "engine/map/MapIndex.h"

#include "engine/map/MapByteReader.h"
#include "engine/map/MapByteWriter.h"

#include <set>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kMagic = "GMAPIDX1";

} // namespace

std::string MapIndex::Encode() const {
    MapByteWriter out;
    out.Raw(kMagic);
    out.F64(centreLat);
    out.F64(centreLng);
    out.F32(tileSize);
    out.String(graphKey);
    out.U32(static_cast<uint32_t>(tiles.size()));
    for (const Tile& tile : tiles) {
        out.I32(tile.column);
        out.I32(tile.row);
        out.String(tile.key);
    }
    return out.Take();
}

bool MapIndex::Decode(std::string_view bytes, const std::string& file, std::string& error) {
    MapByteReader in(bytes, file, "map index");
    if (!in.Begin(kMagic, error))
        return false;
    MapIndex index;
    in.F64(index.centreLat);
    in.F64(index.centreLng);
    in.F32(index.tileSize);
    in.String(index.graphKey);
    in.Section("its tiles");
    uint32_t count = 0;
    // The smallest tile entry takes 10 bytes: 4 for the column, 4 for the row and 2 for the length
    // of an empty key. The count is tested against that before the resize, so a damaged count does
    // not size the vector.
    if (in.U32(count) && in.Fits(count, 10)) {
        index.tiles.resize(count);
        for (Tile& tile : index.tiles) {
            in.I32(tile.column);
            in.I32(tile.row);
            in.String(tile.key);
        }
    }
    // The results of the single reads above are not looked at; this is where a failed read makes
    // Decode return false, so it has to come before the checks on the values.
    if (!in.Finish(error))
        return false;
    // Written as a negation so that NaN is refused too: NaN > 0 is false, and NaN <= 0 would be as
    // well.
    if (!(index.tileSize > 0)) {
        error = in.Bad("the tile size " + std::to_string(index.tileSize) + " is not above 0");
        return false;
    }
    std::set<std::pair<int32_t, int32_t>> seen;
    for (const Tile& tile : index.tiles)
        if (!seen.emplace(tile.column, tile.row).second) {
            error = in.Bad("the tile at column " + std::to_string(tile.column) + ", row " +
                           std::to_string(tile.row) + " is named twice");
            return false;
        }
    *this = std::move(index);
    return true;
}

const MapIndex::Tile* MapIndex::Find(int32_t column, int32_t row) const {
    // A linear scan that returns the first match; Decode has ruled out a second one for an index
    // it read.
    for (const Tile& tile : tiles)
        if (tile.column == column && tile.row == row)
            return &tile;
    return nullptr;
}

} // namespace engine
