#pragma once
// Float text for the ToString() of the maths types. It follows the same rules as the core Text helpers
// (which the maths module cannot use, since it sits below core): shortest digits that read back to the
// same value, integral values without a decimal point, "-0", "NaN", "Infinity", "-Infinity", and
// exponents written as "E+30" / "E-05". Fixed notation is used while the decimal exponent is above -5
// and below max(digit count, 7) (15 for double); otherwise scientific: 1E+07, 12345678, 0.0001, 1E-05.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class FloatText {
public:
    /// Shortest round-trip text of `value`, laid out as described above.
    static std::string Format(float value);
    /// The same rule at double precision.
    static std::string Format(double value);
    /// "(1, 2.5)": the values as Format writes them, separated by ", ", in parentheses after `name`
    /// ("RGBA(...)"; none by default).
    static std::string Tuple(std::string_view name, std::initializer_list<float> values);
    static std::string Tuple(std::initializer_list<float> values) { return Tuple({}, values); }
    /// The same for whole numbers.
    static std::string Tuple(std::initializer_list<int> values);
};

} // namespace engine
