#pragma once
// UTF-8 text walked by code point, for text measuring and text input.

#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    /// The code point starting at byte `i`, moving `i` past it; a malformed byte reads as U+FFFD and
    /// moves one byte.
    static char32_t Next(std::string_view text, size_t& i);
    /// Number of code points.
    static size_t Count(std::string_view text);
    /// Appends the UTF-8 bytes of `c`.
    static void Append(std::string& out, char32_t c);
    /// Byte length of the last code point of `text` (0 for an empty text).
    static size_t LastLength(std::string_view text);
};

} // namespace engine
