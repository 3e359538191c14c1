/*
 * Gathers a label's fields into layout settings and has TextLayout build lines from them, either
 * for the real box or for an unbounded single line.
 */
#include "engine/UI/Text.h"

#include "engine/UI/FontLibrary.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI
{

const TextLayout& Text::Layout() const
{
    TextLayout::Settings settings;
    settings.m_Text = m_Text;
    settings.m_RichText = m_RichText;
    settings.m_FontFile = FontLibrary::Instance().GetMaterial(m_FontMaterial).m_FontFile;
    settings.m_FontSize = m_FontSize;
    settings.m_AutoSize = m_AutoSize;
    settings.m_FontSizeMin = m_FontSizeMin;
    settings.m_FontSizeMax = m_FontSizeMax;
    settings.m_Wrap = m_Wrap;
    settings.m_LineSpacing = m_LineSpacing;
    settings.m_Alignment = m_Alignment;
    settings.m_VerticalAlignment = m_VerticalAlignment;
    if (const RectTransform* rect = GetRectTransform())
    {
        settings.m_BoxSize = rect->Size();
    }
    // Comparing all settings catches direct writes to the public fields and box resizes. The flag
    // forces the first build, even if the settings equal the defaults. A rebuild overwrites the
    // object that earlier returned references point to.
    if (!m_HasLayout || !(settings == m_CachedSettings))
    {
        m_CachedLayout = TextLayout::Build(settings);
        m_CachedSettings = std::move(settings);
        m_HasLayout = true;
    }
    return m_CachedLayout;
}

float Text::NaturalWidth() const
{
    // Auto size stays off by default here, so m_FontSize applies; the cache is bypassed and each
    // call builds anew.
    TextLayout::Settings settings;
    settings.m_Text = m_Text;
    settings.m_RichText = m_RichText;
    settings.m_FontFile = FontLibrary::Instance().GetMaterial(m_FontMaterial).m_FontFile;
    settings.m_FontSize = m_FontSize;
    settings.m_Wrap = false;
    settings.m_BoxSize = {1.0e6f, 1.0e6f};
    return TextLayout::Build(settings).m_Width;
}

} // namespace Engine::UI
