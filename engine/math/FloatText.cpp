/*
 * Turns floats, doubles and lists of numbers into text for the maths types. Both float widths
 * share one template, which takes the shortest scientific form from std::to_chars, splits it into
 * sign, digits and exponent, and lays these out again as fixed or scientific text. The tuple
 * builders join such pieces with commas, and nothing is kept between calls.
 */
#include "engine/math/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

template <typename T>
std::string FormatShortest(T value, int fixedExponentLimit) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";

    // Scientific form yields the shortest round-trip digits and the decimal exponent without any
    // layout decision; the layout is chosen below.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    size_t e = text.find('e');
    std::string digits;
    // Dropping the point leaves bare digits: 1.25e+01 gives 125 with exponent 1.
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    int count = static_cast<int>(digits.size());

    std::string out = negative ? "-" : "";
    // The digit count keeps long integers in fixed form: 12345678 has 8 digits and exponent 7, so
    // it passes for float, while 1e7 has one digit and fails 7 < 7.
    if (exponent > -5 && exponent < std::max(count, fixedExponentLimit)) {
        // 0.00015 has exponent -4, so three zeros come before the digits 15.
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else if (count <= exponent + 1) {
            // 1500 is digits 15 with exponent 3, so two zeros fill up to the units place.
            out += digits;
            out.append(static_cast<size_t>(exponent + 1 - count), '0');
        } else {
            out.append(digits, 0, static_cast<size_t>(exponent + 1));
            out += '.';
            out.append(digits, static_cast<size_t>(exponent + 1));
        }
        return out;
    }
    out += digits[0];
    if (count > 1) {
        out += '.';
        out.append(digits, 1);
    }
    int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10)
        out += '0';
    out += std::to_string(magnitude);
    return out;
}

} // namespace

std::string FloatText::Format(float value) {
    return FormatShortest(value, 7);
}
std::string FloatText::Format(double value) {
    return FormatShortest(value, 15);
}

// The text is appended piece by piece: written as "(" + Format(x) + ..., GCC 12 warns falsely about
// overlapping copies (-Wrestrict) in the optimised build.
std::string FloatText::Tuple(std::string_view name, std::initializer_list<float> values) {
    std::string text(name);
    text += '(';
    for (float value : values) {
        // Value text never ends in an opening parenthesis, so one at the end means no value has
        // been written yet.
        if (text.back() != '(')
            text += ", ";
        text += Format(value);
    }
    text += ')';
    return text;
}

std::string FloatText::Tuple(std::initializer_list<int> values) {
    std::string text = "(";
    for (int value : values) {
        if (text.size() > 1)
            text += ", ";
        text += std::to_string(value);
    }
    text += ')';
    return text;
}

} // namespace engine
