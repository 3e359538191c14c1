#pragma once

#include <array>
#include <cstdint>

namespace Engine
{

// A tiny 5 x 7 pixel font built into the engine, for tools that label pictures without loading a font:
// capital letters, digits, space and . , - + ( ) : / % and ° (written as '*').
class BitmapFont
{
public:
    static constexpr int GLYPH_WIDTH = 5;
    static constexpr int GLYPH_HEIGHT = 7;
    static constexpr int ADVANCE = GLYPH_WIDTH + 1;

    // Rows from the top; bit 4 is the leftmost pixel. An unknown character reads as a blank.
    static std::array<std::uint8_t, GLYPH_HEIGHT> Glyph(char character);
};

} // namespace Engine
