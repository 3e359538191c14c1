// The browser build's stand-in for the floating-point <charconv> (web/compat/charconv), held against the
// desktop standard library's own functions: the same text for every value, the same reading of every text.
#define TIDEWAKE_COMPAT_FUNCTIONS_ONLY
#include "../../web/compat/charconv"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace
{

// Reference text from the standard library. to_chars writes no terminating null, so the string is
// built from the range up to the returned end pointer. 64 characters are ample: the shortest
// round-trip form of a double needs at most 24.
template <class T> std::string Standard(T value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

template <class T> std::string StandIn(T value)
{
    char text[64];
    // The check is non-fatal, so after a failure the text still goes back to the caller and is
    // compared there too.
    const auto result = std::tidewake_compat::ToChars(text, text + sizeof(text), value);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(text, result.ptr);
}

TEST(WebCompat, ToCharsWritesTheShortestTextAsTheStandardDoes)
{
    // The plain to_chars overload picks the shorter of fixed and scientific notation, and fixed on
    // a tie. These values fall on both sides of that choice: 100.0 gives "100", while 0.0001 gives
    // "1e-04", five characters against six.
    const std::vector<double> values{0.0,    -0.0,    1.0,     100.0,  1e20, 123456.0, 1234567.0,
                                     0.1,    0.3,     1.0 / 3, 2.5e-5, 1e-7, -42.75,   1e300,
                                     5e-324, 12500.0, 0.0001,  1e16,   1e15, 9.5,      65536.0};
    for (const double value : values)
    {
        EXPECT_EQ(StandIn(value), Standard(value)) << value;
        const float single = static_cast<float>(value);
        // 1e300 is beyond the range of float and becomes infinity, so it is skipped here; 5e-324
        // becomes zero and is still compared.
        if (std::isfinite(single))
        {
            EXPECT_EQ(StandIn(single), Standard(single)) << single;
        }
    }
    // Floats need their own cases because the shortest text depends on the type: 0.1f is "0.1",
    // but widened to double it would need many more digits.
    for (const float value : {0.1f, 0.2f, 3.14159f, 1e-3f, 16777216.0f, 1.0f / 3.0f, 33.3f})
    {
        EXPECT_EQ(StandIn(value), Standard(value)) << value;
    }
    EXPECT_EQ(StandIn(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(StandIn(-std::numeric_limits<float>::infinity()), "-inf");
    EXPECT_EQ(StandIn(std::numeric_limits<double>::quiet_NaN()), "nan");
    // "123.5" needs five characters, so two must give an error instead of a cut text.
    char small[2];
    EXPECT_EQ(std::tidewake_compat::ToChars(small, small + sizeof(small), 123.5).ec,
              std::errc::value_too_large);
}

TEST(WebCompat, FromCharsReadsWhatTheStandardReadsAndRefusesTheRest)
{
    for (const std::string text :
         {"0",    "-0", "1.5", "12500", "1e5", "2.5e-3", ".5",   "7.",    "1e",     "3.25abc", "inf",
          "-nan", " 1", "+1",  "abc",   "",    "-",      "0x1A", "1e400", "1e-400", "12,5"})
    {
        // Both results start from the same value that no text spells, so a reader that reports
        // success without storing a number shows up.
        double expected = -7.0;
        const auto standard = std::from_chars(text.data(), text.data() + text.size(), expected);
        double got = -7.0;
        const auto standIn = std::tidewake_compat::FromChars(text.data(), text.data() + text.size(), got);
        EXPECT_EQ(standIn.ec, standard.ec) << '"' << text << '"';
        // The end position matters as much as the number: "1e" stops after one character, "12,5"
        // after two, and a refused text such as "+1" at zero. Offsets also print readably when a
        // check fails.
        EXPECT_EQ(standIn.ptr - text.data(), standard.ptr - text.data()) << '"' << text << '"';
        // NaN never equals itself, so "-nan" is held to its error code and end position only.
        if (standard.ec == std::errc{} && !std::isnan(expected))
        {
            EXPECT_EQ(got, expected) << '"' << text << '"';
        }
        float single = -7.0f;
        float singleExpected = -7.0f;
        const auto singleStandard = std::from_chars(text.data(), text.data() + text.size(), singleExpected);
        const auto singleStandIn =
            std::tidewake_compat::FromChars(text.data(), text.data() + text.size(), single);
        EXPECT_EQ(singleStandIn.ec, singleStandard.ec) << '"' << text << '"';
        if (singleStandard.ec == std::errc{} && !std::isnan(singleExpected))
        {
            EXPECT_EQ(single, singleExpected) << '"' << text << '"';
        }
    }
}

} // namespace
