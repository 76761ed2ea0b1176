#pragma once
// Text helpers for logs, UI strings and settings files: value-to-text in the form game logs usually show,
// numbered-placeholder formatting, culture-independent parsing and small string utilities. Everything is
// ASCII and locale-independent ('.' is always the decimal separator).

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextFormat {
public:
    /// "True" or "False".
    static std::string ToText(bool value) { return value ? "True" : "False"; }
    /// The character itself.
    static std::string ToText(char value) { return std::string(1, value); }
    /// Decimal, with a leading '-' for negative values (bool and char take the overloads above).
    template <std::integral T>
    static std::string ToText(T value) {
        return std::to_string(value);
    }
    /// The shortest text that reads back to the same float. Fixed notation while the decimal exponent is
    /// above -5 and below max(digit count, 7), so integral values have no decimal point ("55", "-3");
    /// otherwise scientific with an upper-case, signed, at least two-digit exponent ("1E+07", "1E-05",
    /// "1.5E+30"). Negative zero prints "-0" (the sign is kept, as a round trip needs); NaN prints "NaN"
    /// and infinities "Infinity" and "-Infinity".
    static std::string ToText(float value);
    /// ToText(float) at double precision: the fixed-notation limit is max(digit count, 15).
    static std::string ToText(double value);
    /// The text as it is.
    static std::string ToText(std::string_view value) { return std::string(value); }
    /// Without this a string literal would pick the bool overload.
    static std::string ToText(const char* value) { return std::string(value); }

    /// Composite formatting: "{0}", "{1}", ... are replaced by the matching argument, in any order and as
    /// often as wanted; "{{" and "}}" are literal braces. Arguments are converted with ToText(), or with
    /// their ToString() member when they have one. Throws std::invalid_argument, naming the format text,
    /// for an index without an argument, an unterminated or empty placeholder, anything but digits
    /// between the braces, or a lone '}'.
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::string texts[] = {Stringify(args)..., std::string()};
        return FormatTexts(format, std::span<const std::string>(texts, sizeof...(Args)));
    }

    /// True when `text`, trimmed, is "true" or "false" in any case; `out` is only written on success.
    static bool ParseBool(std::string_view text, bool& out);
    /// True when `text`, trimmed, is a whole decimal int (optional '+' or '-', no separators) within
    /// range; `out` is only written on success.
    static bool ParseInt(std::string_view text, int& out);
    /// True when `text`, trimmed, is a whole decimal or scientific float ("1.5", "-2e3", "1E+30"; also
    /// "NaN", "Infinity", "-Infinity" so ToText reads back) with '.' as the separator and within the float
    /// range; `out` is only written on success.
    static bool ParseFloat(std::string_view text, float& out);

    /// `text` without the blanks (spaces, tabs, line breaks, vertical tabs, form feeds) at either end.
    static std::string Trim(std::string_view text);
    /// ASCII letters lowered; other bytes (UTF-8 included) are left as they are.
    static std::string ToLower(std::string_view text);
    /// Whether `text` begins (or ends) with the other text, comparing bytes case-sensitively.
    static bool StartsWith(std::string_view text, std::string_view prefix) {
        return text.starts_with(prefix);
    }
    static bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    /// The parts between separators, empty ones kept: "a,,b" gives {"a", "", "b"} and "" gives {""}.
    static std::vector<std::string> Split(std::string_view text, char separator);
    /// The parts with `separator` between each two; the inverse of Split.
    static std::string Join(std::string_view separator, std::span<const std::string> parts);

private:
    template <typename T>
    static std::string Stringify(const T& value) {
        if constexpr (requires { value.ToString(); })
            return std::string(value.ToString());
        else
            return ToText(value);
    }
    static std::string FormatTexts(std::string_view format, std::span<const std::string> args);
};

} // namespace engine
