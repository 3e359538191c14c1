#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI
{

// The pieces of a text with inline sprite tags: <sprite name="X"> (quotes optional, single or double).
// A tag that does not parse stays in the text as written; "\n" is a line break. Between <noparse> and
// </noparse> nothing is a tag: that is how a text the player typed (a name) sits inside a sentence.
class RichText
{
public:
    struct Segment
    {
        enum class Kind
        {
            Text,
            Sprite,
            LineBreak,
        };
        Kind m_Kind = Kind::Text;
        std::string m_Value;
        bool operator==(const Segment&) const = default;
    };

    static std::vector<Segment> Parse(std::string_view text, bool richText = true);
    // `text` wrapped so that it shows exactly as written inside a rich text, whatever tags it holds.
    static std::string Literal(std::string_view text);
};

} // namespace Engine::UI
