#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine::UI
{

enum class TextAlignment
{
    Left,
    Center,
    Right,
};

enum class TextVerticalAlignment
{
    Top,
    Middle,
    Bottom,
};

// Lines and runs of a text laid out in a box: wrapped at spaces (a word longer than the box is cut
// between characters), aligned, and with the font size chosen when auto size is on. Emoji written in the
// text are drawn from the emoji font. Positions are in the caller's units, measured from the box's top-left
// corner, x to the right and y downwards.
class TextLayout
{
public:
    struct Settings
    {
        std::string m_Text;
        bool m_RichText = true;
        std::string m_FontFile = "Inter-Regular.otf";
        float m_FontSize = 40.0f;
        bool m_AutoSize = false;
        float m_FontSizeMin = 24.0f;
        float m_FontSizeMax = 72.0f;
        bool m_Wrap = true;
        float m_LineSpacing = 1.0f;
        TextAlignment m_Alignment = TextAlignment::Left;
        TextVerticalAlignment m_VerticalAlignment = TextVerticalAlignment::Middle;
        glm::vec2 m_BoxSize{0.0f, 0.0f};
        bool operator==(const Settings&) const = default;
    };

    struct Run
    {
        enum class Kind
        {
            Text,
            Sprite,
            Emoji,
        };
        Kind m_Kind = Kind::Text;
        // The text of a text or emoji run, the sprite name of a sprite run.
        std::string m_Value;
        float m_X = 0.0f;
        float m_Width = 0.0f;
    };

    struct Line
    {
        std::vector<Run> m_Runs;
        float m_Width = 0.0f;
        // Distance of the line's top from the box's top.
        float m_Top = 0.0f;
    };

    // Sprites and emoji are drawn this many font sizes tall, centred on the line.
    static constexpr float SPRITE_SCALE = 1.1f;

    static TextLayout Build(const Settings& settings);

    std::vector<Line> m_Lines;
    float m_FontSize = 0.0f;
    float m_LineHeight = 0.0f;
    float m_Ascent = 0.0f;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    // The text does not fit its box at the chosen size.
    bool m_Overflow = false;
    // A word wider than the box had to be cut between characters; auto size treats this as not fitting.
    bool m_CutWords = false;

    // Every text run's content joined, one line per line: what a player reads (tests and the script).
    std::string PlainText() const;
};

} // namespace Engine::UI
