/*
 * Wider values are broken down to single bytes, lowest first, by shifting the value instead of
 * copying its memory, so the byte order does not depend on the host. Floating-point values are
 * copied bit for bit into an integer of the same size and then take the integer path.
 */
#include "engine/map/MapByteWriter.h"

#include <cstring>

namespace engine {

void MapByteWriter::U16(uint16_t value) {
    // Low byte first: 0x1234 is appended as 0x34, then 0x12.
    U8(static_cast<uint8_t>(value & 0xff));
    U8(static_cast<uint8_t>(value >> 8));
}

void MapByteWriter::U32(uint32_t value) {
    for (int i = 0; i < 4; ++i)
        U8(static_cast<uint8_t>((value >> (8 * i)) & 0xff));
}

void MapByteWriter::I64(int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        U8(static_cast<uint8_t>((bits >> (8 * i)) & 0xff));
}

void MapByteWriter::F32(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    U32(bits);
}

void MapByteWriter::F64(double value) {
    int64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    I64(bits);
}

void MapByteWriter::String(std::string_view text) {
    U16(static_cast<uint16_t>(text.size()));
    bytes_ += text;
}

} // namespace engine
