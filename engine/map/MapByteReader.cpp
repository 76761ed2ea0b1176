/*
 * Decodes little-endian fields from a borrowed byte range, moving one position forward. The
 * fixed-size and string reads all end in Take, which checks the bounds and makes the first failure
 * permanent, so a decoder can read many fields and test once. The usual order is Begin, then the
 * fields with Section naming each part, then Finish, which tells a truncated file from one with
 * bytes left over.
 */
#include "engine/map/MapByteReader.h"

#include <cstring>

namespace engine {

MapByteReader::MapByteReader(std::string_view bytes, std::string file, std::string what)
    : bytes_(bytes), file_(std::move(file)), what_(std::move(what)) {}

bool MapByteReader::Take(size_t count, const char*& data) {
    if (failed_)
        return false;
    // at_ never passes the size, so the subtraction cannot wrap, whereas at_ + count could
    // overflow for a huge count.
    if (bytes_.size() - at_ < count) {
        failed_ = true;
        // The place and section are copied at the first failure, so later Section calls do not
        // change what Truncated reports.
        failedAt_ = at_;
        failedSection_ = section_;
        return false;
    }
    data = bytes_.data() + at_;
    at_ += count;
    return true;
}

bool MapByteReader::Magic(std::string_view magic) {
    if (bytes_.substr(0, magic.size()) != magic)
        return false;
    // Sets the position instead of adding to it, since the comparison is against the start of the
    // bytes; call it before any other read.
    at_ = magic.size();
    return true;
}

bool MapByteReader::U8(uint8_t& value) {
    const char* data = nullptr;
    if (!Take(1, data))
        return false;
    value = static_cast<uint8_t>(data[0]);
    return true;
}

bool MapByteReader::I8(int8_t& value) {
    uint8_t bits = 0;
    if (!U8(bits))
        return false;
    value = static_cast<int8_t>(bits);
    return true;
}

bool MapByteReader::U16(uint16_t& value) {
    const char* data = nullptr;
    if (!Take(2, data))
        return false;
    // The casts to unsigned char stop a byte of 0x80 or above from being sign-extended over the
    // other byte.
    value = static_cast<uint16_t>(static_cast<unsigned char>(data[0]) |
                                  (static_cast<unsigned char>(data[1]) << 8));
    return true;
}

bool MapByteReader::U32(uint32_t& value) {
    const char* data = nullptr;
    if (!Take(4, data))
        return false;
    value = 0;
    // The lowest byte comes first whatever the machine's own order: 01 02 00 00 gives 1 + 2 * 256
    // = 513.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(data[i])) << (8 * i);
    return true;
}

bool MapByteReader::I32(int32_t& value) {
    uint32_t bits = 0;
    if (!U32(bits))
        return false;
    value = static_cast<int32_t>(bits);
    return true;
}

bool MapByteReader::I64(int64_t& value) {
    const char* data = nullptr;
    if (!Take(8, data))
        return false;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<uint64_t>(static_cast<unsigned char>(data[i])) << (8 * i);
    value = static_cast<int64_t>(bits);
    return true;
}

bool MapByteReader::F32(float& value) {
    uint32_t bits = 0;
    if (!U32(bits))
        return false;
    // Copies the bit pattern; a cast would convert the integer's numeric value instead.
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool MapByteReader::F64(double& value) {
    int64_t bits = 0;
    if (!I64(bits))
        return false;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool MapByteReader::String(std::string& text) {
    uint16_t length = 0;
    const char* data = nullptr;
    // The text is a 16-bit byte count followed by that many bytes. When the bytes run out, `text`
    // is left as it was.
    if (!U16(length) || !Take(length, data))
        return false;
    text.assign(data, length);
    return true;
}

bool MapByteReader::Fits(uint64_t count, size_t size) {
    if (failed_)
        return false;
    // Dividing avoids the overflow that count * size could have. With 10 bytes left and 4-byte
    // records, 10 / 4 = 2, so a count of 3 fails the reader. `size` must not be 0.
    if (count > (bytes_.size() - at_) / size) {
        failed_ = true;
        failedAt_ = at_;
        failedSection_ = section_;
        return false;
    }
    return true;
}

bool MapByteReader::Begin(std::string_view magic, std::string& error) {
    if (Magic(magic))
        return true;
    error = NotThisKind(magic);
    return false;
}

bool MapByteReader::Finish(std::string& error) const {
    // Tested first because a failed read does not advance, so it usually leaves bytes over and
    // would be reported as trailing bytes.
    if (Failed())
        error = Truncated();
    else if (!AtEnd())
        error = TrailingBytes();
    else
        return true;
    return false;
}

std::string MapByteReader::NotThisKind(std::string_view magic) const {
    return file_ + ": not a " + what_ + " (it does not start with \"" + std::string(magic) + "\")";
}

std::string MapByteReader::Truncated() const {
    return file_ + ": the " + what_ + " is cut short inside " + failedSection_ + " (at byte " +
           std::to_string(failedAt_) + " of " + std::to_string(bytes_.size()) + ")";
}

std::string MapByteReader::TrailingBytes() const {
    return file_ + ": the " + what_ + " has " + std::to_string(bytes_.size() - at_) + " bytes after its end";
}

std::string MapByteReader::Bad(const std::string& text) const {
    return file_ + ": " + what_ + ": " + text;
}

} // namespace engine
