#pragma once
// Reads the little-endian fields of a map file (see MapByteWriter) from bytes it does not own. A read
// past the end fails and leaves the reader failed: every later read fails too, so a decoder reads a
// whole section and checks once. Section() names what is being read, for the message that says where
// the bytes ended.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class MapByteReader {
public:
    /// A reader over `bytes`, which must outlive it; `file` and `what` ("map tile") name it in messages.
    MapByteReader(std::string_view bytes, std::string file, std::string what);

    /// Whether the bytes start with `magic`; reads past it when they do.
    bool Magic(std::string_view magic);
    /// Names the part of the file read from now on ("its vertices"), for Error().
    void Section(std::string section) { section_ = std::move(section); }

    bool U8(uint8_t& value);
    bool I8(int8_t& value);
    bool U16(uint16_t& value);
    bool U32(uint32_t& value);
    bool I32(int32_t& value);
    bool I64(int64_t& value);
    bool F32(float& value);
    bool F64(double& value);
    bool String(std::string& text);
    /// Whether `count` records of `size` bytes each fit in what is left; fails the reader when not, so
    /// that a bad count is refused before anything is allocated for it.
    bool Fits(uint64_t count, size_t size);

    bool Failed() const { return failed_; }
    bool AtEnd() const { return at_ == bytes_.size(); }
    size_t Position() const { return at_; }
    size_t Size() const { return bytes_.size(); }

    /// Reads the magic; false with `error` set to NotThisKind when the bytes do not start with it.
    bool Begin(std::string_view magic, std::string& error);
    /// After the last field: false with `error` set to Truncated when a read failed, or to
    /// TrailingBytes when bytes are left.
    bool Finish(std::string& error) const;

    /// "<file>: not a <what> (it does not start with \"MAGIC\")".
    std::string NotThisKind(std::string_view magic) const;
    /// The message for a failed read: "<file>: the <what> is cut short inside <section> (at byte N of M)".
    std::string Truncated() const;
    /// The message for bytes after the last field: "<file>: the <what> has N bytes after its end".
    std::string TrailingBytes() const;
    /// "<file>: <what>: <text>", for a value out of range.
    std::string Bad(const std::string& text) const;

private:
    bool Take(size_t count, const char*& data);

    std::string_view bytes_;
    std::string file_;
    std::string what_;
    std::string section_ = "its header";
    std::string failedSection_;
    size_t at_ = 0;
    size_t failedAt_ = 0;
    bool failed_ = false;
};

} // namespace engine
