/*
 * Formats numbered-placeholder text, parses settings values and splits or joins strings, all
 * without consulting the locale. The parsers share one path: blanks are trimmed, the whole
 * remainder has to match, and only then is the output argument written. FormatTexts receives
 * arguments that are already strings, so it scans the format once and copies. Malformed format
 * text throws, while malformed input to a parser just returns false.
 */
#include "engine/core/TextFormat.h"

#include "engine/math/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

// A fixed ASCII set instead of std::isspace, so the C locale has no say and a negative char from a
// UTF-8 byte needs no cast.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The result points into the caller's buffer and is valid only as long as that buffer is. Text
// made only of blanks gives an empty view.
std::string_view TrimView(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The size test comes first because this form of std::equal takes no end for `b` and would
    // read past a shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// The trimmed number text for from_chars, which takes no '+' of its own. A '+' directly followed by a sign
// is refused here so "+-1" does not parse.
bool NumberText(std::string_view text, std::string_view& number) {
    // `number` is overwritten even when the result is false, so callers pass a local. " +5 "
    // becomes "5"; "-5" keeps its sign, which from_chars reads itself.
    number = TrimView(text);
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
        if (number.empty() || number.front() == '-' || number.front() == '+')
            return false;
    }
    return !number.empty();
}

[[noreturn]] void ThrowFormatError(std::string_view reason, std::string_view format) {
    throw std::invalid_argument("TextFormat::Format: " + std::string(reason) + " in \"" +
                                std::string(format) + "\"");
}

} // namespace

// One float text rule for the whole engine; the maths module owns it since it sits below core.
std::string TextFormat::ToText(float value) {
    return FloatText::Format(value);
}
std::string TextFormat::ToText(double value) {
    return FloatText::Format(value);
}

std::string TextFormat::FormatTexts(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            ThrowFormatError("a lone '}'", format);
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // Doubled braces are tested before a placeholder is looked for; otherwise "{{0}}" would be
        // taken as the placeholder "{0" instead of giving the text "{0}".
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first '}' ends the placeholder, so with the argument "x" the format "{0}}}" gives
        // "x" and then the escaped pair gives "}".
        size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos)
            ThrowFormatError("an unterminated '{'", format);
        std::string_view index = format.substr(i + 1, close - i - 1);
        if (index.empty() ||
            !std::all_of(index.begin(), index.end(), [](char d) { return d >= '0' && d <= '9'; }))
            ThrowFormatError("a placeholder that is not an argument index", format);
        size_t number = 0;
        auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), number);
        // The text is known to be all digits here, so the only parse error left is overflow, and a
        // huge index ends in the same exception as one past the last argument. Leading zeros are
        // accepted: "{01}" is argument 1.
        if (error != std::errc() || number >= args.size())
            ThrowFormatError("the index {" + std::string(index) + "} without an argument", format);
        // The argument is appended without being scanned again, so braces inside it stay as they
        // are.
        out += args[number];
        // Leaves `i` on the closing brace; the loop's own increment steps past it.
        i = close;
    }
    return out;
}

bool TextFormat::ParseBool(std::string_view text, bool& out) {
    std::string_view trimmed = TrimView(text);
    if (EqualsIgnoringCase(trimmed, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoringCase(trimmed, "false")) {
        out = false;
        return true;
    }
    return false;
}

bool TextFormat::ParseInt(std::string_view text, int& out) {
    std::string_view number;
    if (!NumberText(text, number))
        return false;
    int value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so "12ab"
    // is refused only by the end check. Overflow is reported through `error`.
    if (error != std::errc() || end != number.data() + number.size())
        return false;
    out = value;
    return true;
}

bool TextFormat::ParseFloat(std::string_view text, float& out) {
    std::string_view number;
    if (!NumberText(text, number))
        return false;
    float value = 0.0f;
    auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    // The end check also refuses hexadecimal: "0x10" stops after the "0".
    if (error != std::errc() || end != number.data() + number.size())
        return false;
    out = value;
    return true;
}

std::string TextFormat::Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string TextFormat::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = LowerAscii(c);
    return out;
}

// N separators give N + 1 parts, so "a," gives "a" and an empty part.
std::vector<std::string> TextFormat::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// No parts and one empty part both join to "".
std::string TextFormat::Join(std::string_view separator, std::span<const std::string> parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    return out;
}

} // namespace engine
