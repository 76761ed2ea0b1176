/*
 * Checks the text form of floats and doubles: the fewest digits that still identify the value,
 * laid out plainly or in scientific notation. Tables fix the layout at its switching points, and a
 * sweep over many bit patterns shows that float text reads back without loss.
 */
#include "engine/math/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace engine {
namespace {

TEST(FloatTextTest, FloatsUseShortestDigitsInGameLogLayout) {
    struct Case {
        float value;
        const char* text;
    };
    // Size alone does not choose the layout: 12345678 needs all eight digits and stays plain,
    // while 1e7 has one significant digit and becomes 1E+07. Exponents have at least two digits.
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {55.0f, "55"},
        {-3.0f, "-3"},
        {0.1f, "0.1"},
        {-0.5f, "-0.5"},
        {1.0f / 3.0f, "0.33333334"},
        {123.456f, "123.456"},
        {100000.0f, "100000"},
        {1e6f, "1000000"},
        {1e7f, "1E+07"},
        {12345678.0f, "12345678"},
        {123456789.0f, "1.2345679E+08"},
        {1e30f, "1E+30"},
        {-1.5e30f, "-1.5E+30"},
        {0.0001f, "0.0001"},
        {0.00015f, "0.00015"},
        {1e-5f, "1E-05"},
        {1.2345e-5f, "1.2345E-05"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatText::Format(c.value), c.text) << c.text;
}

TEST(FloatTextTest, DoublesSwitchToScientificAtFifteenDigits) {
    EXPECT_EQ(FloatText::Format(0.1), "0.1");
    // 1e14 has fifteen digits and stays plain; 1e15 would need sixteen.
    EXPECT_EQ(FloatText::Format(1e14), "100000000000000");
    EXPECT_EQ(FloatText::Format(1e15), "1E+15");
    EXPECT_EQ(FloatText::Format(123456789012345678.0), "1.2345678901234568E+17");
    EXPECT_EQ(FloatText::Format(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(FloatText::Format(5e-324), "5E-324");
}

TEST(FloatTextTest, TextReadsBackToTheSameFloat) {
    uint32_t bits = 0x3f800000u;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned arithmetic wraps, so this steps through varied bit patterns, the same ones on
        // each run.
        bits = bits * 1664525u + 1013904223u;
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaN are written as words and have no digits to compare.
        if (!std::isfinite(value))
            continue;
        std::string text = FloatText::Format(value);
        float back = 0;
        auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(result.ec, std::errc()) << text;
        // Compares bits, because == would let -0 pass for 0.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

} // namespace
} // namespace engine
