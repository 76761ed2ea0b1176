#pragma once
// Appends the little-endian fields of the map's files (tiles, index, street graph) to a byte string.
// Floats are written as their IEEE 754 bits, so the same values give the same bytes on every machine.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class MapByteWriter {
public:
    void U8(uint8_t value) { bytes_ += static_cast<char>(value); }
    void I8(int8_t value) { U8(static_cast<uint8_t>(value)); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void I64(int64_t value);
    void F32(float value);
    void F64(double value);
    /// A text as a u16 length and its bytes; the caller keeps it under 65,536 bytes.
    void String(std::string_view text);
    /// Raw bytes (a file's magic).
    void Raw(std::string_view bytes) { bytes_ += bytes; }

    const std::string& Bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

} // namespace engine
