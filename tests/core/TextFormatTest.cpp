/*
 * Checks TextFormat by value: turning single values into text, filling numbered placeholders,
 * parsing bools and numbers, and the small string helpers. The tests stand alone, share no state
 * and need no running engine. The parsers return success and write the result through a reference,
 * so their table tests check both the return value and the variable, which has to keep its old
 * value on failure.
 */
#include "engine/core/TextFormat.h"
#include "engine/math/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(TextFormatTest, BoolsAndIntegersReadLikeAGameLog) {
    EXPECT_EQ(TextFormat::ToText(true), "True");
    EXPECT_EQ(TextFormat::ToText(false), "False");
    EXPECT_EQ(TextFormat::ToText(-42), "-42");
    // 4000000000 is above INT32_MAX (2147483647), so a path through a signed 32-bit int would
    // print -294967296 instead.
    EXPECT_EQ(TextFormat::ToText(4000000000u), "4000000000");
    EXPECT_EQ(TextFormat::ToText(int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(TextFormat::ToText('x'), "x");
    // A literal decays to const char*, and C++ prefers the built-in conversion from pointer to
    // bool over building a std::string, so without an overload of its own it would print as a
    // bool.
    EXPECT_EQ(TextFormat::ToText("literal"), "literal"); // not "True"
}

// The float layout itself is tested with FloatText, which TextFormat uses; here only that it does.
TEST(TextFormatTest, NumbersUseTheEnginesFloatText) {
    for (float f : {0.0f, 55.0f, 0.1f, 1e7f, 1.2345e-5f})
        EXPECT_EQ(TextFormat::ToText(f), FloatText::Format(f));
    for (double d : {0.1, 1e15, -0.0})
        EXPECT_EQ(TextFormat::ToText(d), FloatText::Format(d));
}

TEST(TextFormatTest, FloatTextParsesBackToTheSameBits) {
    // Starts at the bits of 1.0f and steps through a linear congruential sequence, whose unsigned
    // overflow wraps modulo 2^32. With these constants it repeats only after 2^32 steps, so the
    // 20000 patterns all differ, and a failure shows up again on the next run.
    uint32_t bits = 0x3f800000u;
    for (int i = 0; i < 20000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float value;
        // Copying the bytes reinterprets the bits without breaking aliasing rules. Any pattern is
        // a legal float, so subnormals, infinities and NaNs can turn up too.
        std::memcpy(&value, &bits, sizeof value);
        std::string text = TextFormat::ToText(value);
        float back = 0;
        ASSERT_TRUE(TextFormat::ParseFloat(text, back)) << text;
        // A NaN never equals itself and its payload bits are not expected to survive the text, so
        // only being NaN is checked. Other values are compared by bytes, which also tells -0.0
        // from 0.0.
        if (std::isnan(value))
            ASSERT_TRUE(std::isnan(back)) << text;
        else
            ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

// Has no conversion to text except a ToString member, so Format has to find and call that.
struct Named {
    std::string ToString() const { return "<named>"; }
};

TEST(TextFormatTest, FormatFillsNumberedPlaceholders) {
    EXPECT_EQ(TextFormat::Format("{0} + {1} = {2}", 1, 2.5f, 3.5), "1 + 2.5 = 3.5");
    EXPECT_EQ(TextFormat::Format("{1}{0}{1}", "a", 'b'), "bab");
    // Doubled braces stand for one literal brace: "{{" gives "{", "{0}" gives "True", "}}" gives
    // "}", and the last "{{}}" gives "{}".
    EXPECT_EQ(TextFormat::Format("{{{0}}} {{}}", true), "{True} {}");
    EXPECT_EQ(TextFormat::Format("no placeholders"), "no placeholders");
    EXPECT_EQ(TextFormat::Format("{0} at {1}", Named{}, std::string("home")), "<named> at home");
    // Eleven arguments have indexes 0 to 10, so this needs the index read as a two-digit number.
    EXPECT_EQ(TextFormat::Format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten");
    EXPECT_EQ(TextFormat::Format("{0}", 1e30f), "1E+30");
}

TEST(TextFormatTest, FormatRejectsBadPlaceholdersNamingTheFormat) {
    // The call below passes one argument, so index 0 alone is valid and "{1}" is out of range. The
    // twenty-digit index does not fit in 64 bits and has to be rejected, not wrapped to a small
    // number.
    const char* bad[] = {"{1}", "{0",  "tail {", "}",    "a } b",
                         "{}",  "{x}", "{0:F2}", "{ 0}", "{99999999999999999999}"};
    for (const char* format : bad) {
        try {
            TextFormat::Format(format, "only");
            // Records the failure and goes on, so one run shows every format that was wrongly
            // accepted.
            ADD_FAILURE() << "no exception for " << format;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(format), std::string::npos) << e.what();
        }
    }
}

TEST(TextFormatTest, ParseBoolIsTrimmedAndIgnoresCase) {
    struct Case {
        const char* text;
        bool ok, value;
    };
    const Case cases[] = {{"true", true, true},   {" TRUE\t\r\n", true, true}, {"False", true, false},
                          {"yes", false, false},  {"", false, false},          {"true1", false, false},
                          {"t rue", false, false}};
    for (const Case& c : cases) {
        // Starting from the opposite of the expected value exposes a success that writes nothing.
        // For "yes" it starts as true and has to be true afterwards.
        bool value = !c.value;
        EXPECT_EQ(TextFormat::ParseBool(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : !c.value) << c.text; // untouched on failure
    }
}

TEST(TextFormatTest, ParseIntConsumesTheWholeTrimmedText) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // The limits of int are accepted and one past the maximum fails instead of wrapping. "+-1"
    // matters because std::from_chars takes a minus but no plus: dropping the plus and passing on
    // the rest would yield -1.
    const Case cases[] = {
        {"42", true, 42},
        {"  -7\n", true, -7},
        {"+7", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"4 2", false, 0},
        {"", false, 0},
        {"0x10", false, 0},
        {"1.0", false, 0},
        {"+-1", false, 0},
        {"++1", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects -1, so finding it afterwards proves that nothing was written.
        int value = -1;
        EXPECT_EQ(TextFormat::ParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -1) << c.text;
    }
}

TEST(TextFormatTest, ParseFloatUsesTheInvariantForm) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // "1e50" fits a double but not a float, whose maximum is about 3.4e38, so it fails rather than
    // becoming infinity. A decimal comma and a trailing f are rejected as leftover text.
    const Case cases[] = {
        {"1.5", true, 1.5f},
        {" -2e3 ", true, -2000.0f},
        {"1E+30", true, 1e30f},
        {"+0.5", true, 0.5f},
        {".5", true, 0.5f},
        {"7", true, 7.0f},
        {"1,5", false, 0},
        {"abc", false, 0},
        {"1e50", false, 0},
        {"", false, 0},
        {"1.5f", false, 0},
        {"Infinity", true, INFINITY},
        {"-Infinity", true, -INFINITY},
    };
    for (const Case& c : cases) {
        float value = -1.0f;
        EXPECT_EQ(TextFormat::ParseFloat(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -1.0f) << c.text;
    }
    // Kept out of the table because its equality check can never hold for a NaN.
    float nan = 0;
    EXPECT_TRUE(TextFormat::ParseFloat("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
}

TEST(TextFormatTest, StringHelpers) {
    EXPECT_EQ(TextFormat::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(TextFormat::Trim("   "), "");
    // The last two bytes are an accented capital in UTF-8. They stay as they are, since lowering
    // touches ASCII letters only.
    EXPECT_EQ(TextFormat::ToLower("MiXeD 123 \xC3\x89"), "mixed 123 \xC3\x89");
    EXPECT_TRUE(TextFormat::StartsWith("trailhead", "trail"));
    EXPECT_FALSE(TextFormat::StartsWith("trailhead", "Trail"));
    EXPECT_TRUE(TextFormat::EndsWith("trailhead", "head"));
    // Empty parts are kept, so three separators give four parts, and an empty text gives one empty
    // part rather than none. That is what lets Join with the same separator restore the text.
    EXPECT_EQ(TextFormat::Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(TextFormat::Split("", ','), (std::vector<std::string>{""}));
    std::vector<std::string> parts{"x", "", "y"};
    EXPECT_EQ(TextFormat::Join(", ", parts), "x, , y");
    EXPECT_EQ(TextFormat::Join(",", TextFormat::Split("a,,b", ',')), "a,,b");
    EXPECT_EQ(TextFormat::Join(",", std::vector<std::string>{}), "");
}

} // namespace
} // namespace engine
