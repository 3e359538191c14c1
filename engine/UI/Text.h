#pragma once

#include "engine/Services/TextTarget.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/TextLayout.h"

#include <string>

namespace Engine::UI
{

// A label. Its text may carry inline sprite tags (<sprite name="mdi-anchor">) unless m_RichText is off (texts
// the player typed). The look comes from a font material by name ("Body", "Title", "TitleOutline", ...),
// which can be swapped at run time. With auto size on, the largest size between the bounds that fits the
// rectangle is used. The layout is cached until one of its inputs changes.
class Text : public Graphic, public TextTarget
{
public:
    void SetText(const std::string& text) override { m_Text = text; }
    const std::string& GetText() const override { return m_Text; }

    std::string m_Text;
    std::string m_FontMaterial = "Body";
    float m_FontSize = 40.0f;
    bool m_AutoSize = false;
    float m_FontSizeMin = 24.0f;
    float m_FontSizeMax = 72.0f;
    bool m_Wrap = true;
    bool m_RichText = true;
    float m_LineSpacing = 1.0f;
    TextAlignment m_Alignment = TextAlignment::Left;
    TextVerticalAlignment m_VerticalAlignment = TextVerticalAlignment::Middle;

    const TextLayout& Layout() const;
    // The width of the text written on one line at m_FontSize, whatever its box (for a box that fits it).
    float NaturalWidth() const;
    // The size the text is drawn at (differs from m_FontSize under auto size).
    float RenderedFontSize() const { return Layout().m_FontSize; }

private:
    mutable TextLayout::Settings m_CachedSettings;
    mutable TextLayout m_CachedLayout;
    mutable bool m_HasLayout = false;
};

} // namespace Engine::UI
