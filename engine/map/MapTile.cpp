/*
 * Writes a tile to its file bytes and reads it back, with both directions walking the same
 * sections in the same order: header, vertices, indices, parts, labels. Decode works in two stages
 * on a local tile: it first reads the whole file, then checks that the sections agree with each
 * other. The local tile replaces this object only after the last check, so a refused file changes
 * nothing here.
 */
#include "engine/map/MapTile.h"

#include "engine/map/MapByteReader.h"
#include "engine/map/MapByteWriter.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "GMAPTIL1";
// Three floats (12 bytes), three normal bytes and one padding byte. It has to follow any change to
// the vertex fields written in Encode.
constexpr size_t kVertexBytes = 16;

} // namespace

const char* MapTile::KindName(Kind kind) {
    // Indexed by the numeric value of Kind, so the order has to match the enum; a new kind needs
    // an entry here and a higher kKindCount.
    static const char* const names[kKindCount] = {"ground",   "cemetery",  "park",    "water",
                                                  "path",     "footway",   "service", "residential",
                                                  "tertiary", "secondary", "primary", "building"};
    // A Kind can hold any byte value, such as one cast from a file, so the range is tested before
    // the table is read.
    const auto index = static_cast<size_t>(kind);
    return index < kKindCount ? names[index] : "unknown";
}

std::string MapTile::Encode() const {
    MapByteWriter out;
    out.Raw(kMagic);
    out.I32(column);
    out.I32(row);
    out.F32(minX);
    out.F32(minZ);
    out.F32(maxX);
    out.F32(maxZ);
    out.U32(static_cast<uint32_t>(vertices.size()));
    for (const Vertex& v : vertices) {
        out.F32(v.x);
        out.F32(v.y);
        out.F32(v.z);
        out.I8(v.nx);
        out.I8(v.ny);
        out.I8(v.nz);
        // Pads the vertex from 15 to 16 bytes; Decode reads this byte and drops it.
        out.U8(0);
    }
    // The index width is not stored in the file: Decode derives it from the vertex count by the
    // same test, so the two must change together. With 65,535 vertices the highest valid index is
    // 65,534, which fits a u16; one vertex more switches the file to u32.
    const bool narrow = vertices.size() <= 0xffff;
    out.U32(static_cast<uint32_t>(indices.size()));
    for (uint32_t index : indices) {
        if (narrow)
            out.U16(static_cast<uint16_t>(index));
        else
            out.U32(index);
    }
    out.U32(static_cast<uint32_t>(parts.size()));
    for (const Part& part : parts) {
        out.U8(static_cast<uint8_t>(part.kind));
        out.U32(part.firstIndex);
        out.U32(part.indexCount);
    }
    out.U32(static_cast<uint32_t>(labels.size()));
    for (const Label& label : labels) {
        out.U8(static_cast<uint8_t>(label.kind));
        out.F32(label.x);
        out.F32(label.z);
        out.F32(label.directionX);
        out.F32(label.directionZ);
        out.String(label.name);
    }
    return out.Take();
}

bool MapTile::Decode(std::string_view bytes, const std::string& file, std::string& error) {
    MapByteReader in(bytes, file, "map tile");
    if (!in.Begin(kMagic, error))
        return false;
    MapTile tile;
    in.I32(tile.column);
    in.I32(tile.row);
    in.F32(tile.minX);
    in.F32(tile.minZ);
    in.F32(tile.maxX);
    in.F32(tile.maxZ);

    in.Section("its vertices");
    uint32_t count = 0;
    // Each section tests its count against the smallest size of an entry before resizing, so a
    // damaged count is caught before it sizes a vector.
    if (in.U32(count) && in.Fits(count, kVertexBytes)) {
        tile.vertices.resize(count);
        for (Vertex& v : tile.vertices) {
            uint8_t pad = 0;
            in.F32(v.x);
            in.F32(v.y);
            in.F32(v.z);
            in.I8(v.nx);
            in.I8(v.ny);
            in.I8(v.nz);
            in.U8(pad);
        }
    }

    in.Section("its indices");
    // Depends on the vertices having been read already, which is why their section comes before
    // the indices.
    const bool narrow = tile.vertices.size() <= 0xffff;
    if (in.U32(count) && in.Fits(count, narrow ? 2 : 4)) {
        tile.indices.resize(count);
        for (uint32_t& index : tile.indices) {
            if (narrow) {
                uint16_t small = 0;
                in.U16(small);
                index = small;
            } else {
                in.U32(index);
            }
        }
    }

    in.Section("its parts");
    // A part takes 9 bytes: 1 for the kind and 4 for each of its two numbers.
    if (in.U32(count) && in.Fits(count, 9)) {
        tile.parts.resize(count);
        for (Part& part : tile.parts) {
            uint8_t kind = 0;
            in.U8(kind);
            part.kind = static_cast<Kind>(kind);
            in.U32(part.firstIndex);
            in.U32(part.indexCount);
        }
    }

    in.Section("its labels");
    // The smallest label takes 19 bytes: 1 for the kind, 16 for four floats and 2 for the length
    // of an empty name.
    if (in.U32(count) && in.Fits(count, 19)) {
        tile.labels.resize(count);
        for (Label& label : tile.labels) {
            uint8_t kind = 0;
            in.U8(kind);
            label.kind = static_cast<Kind>(kind);
            in.F32(label.x);
            in.F32(label.z);
            in.F32(label.directionX);
            in.F32(label.directionZ);
            in.String(label.name);
        }
    }
    if (!in.Finish(error))
        return false;

    // The checks from here on compare sections with each other, so they run only once the whole
    // file has been read. This one keeps each index inside the vertex array for whoever draws the
    // mesh.
    for (size_t i = 0; i < tile.indices.size(); ++i)
        if (tile.indices[i] >= tile.vertices.size()) {
            error = in.Bad("index " + std::to_string(i) + " names vertex " + std::to_string(tile.indices[i]) +
                           " of " + std::to_string(tile.vertices.size()));
            return false;
        }
    for (size_t p = 0; p < tile.parts.size(); ++p) {
        const Part& part = tile.parts[p];
        const std::string name = "part " + std::to_string(p);
        // The kind was cast straight from a file byte, so values of 12 and up are still possible
        // until this test.
        if (static_cast<int>(part.kind) >= kKindCount) {
            error = in.Bad(name + " has the unknown kind " + std::to_string(static_cast<int>(part.kind)));
            return false;
        }
        // Subtracting avoids the wrap of a 32-bit sum. With 12 indices, a first index of 6 and a
        // count of 4,294,967,292 add up to 2 after wrapping and would pass, whereas 12 - 6 = 6
        // shows the count is too large. The first comparison keeps the subtraction from going
        // below zero.
        if (part.firstIndex > tile.indices.size() ||
            part.indexCount > tile.indices.size() - part.firstIndex) {
            error = in.Bad(name + " runs past the " + std::to_string(tile.indices.size()) + " indices");
            return false;
        }
        // Both numbers matter: a count of 6 starting at index 4 would build triangles from corners
        // of different ones.
        if (part.firstIndex % 3 != 0 || part.indexCount % 3 != 0) {
            error = in.Bad(name + " is not a whole number of triangles");
            return false;
        }
    }
    // The road test also covers unknown kinds, since a byte above Primary fails it, so labels need
    // no separate range check.
    for (size_t l = 0; l < tile.labels.size(); ++l)
        if (!IsRoad(tile.labels[l].kind)) {
            error = in.Bad("label " + std::to_string(l) + " (\"" + tile.labels[l].name +
                           "\") is not on a road class");
            return false;
        }
    *this = std::move(tile);
    return true;
}

} // namespace engine
