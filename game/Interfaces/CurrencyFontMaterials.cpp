/*
 * Registers the three price looks with the font library, each under its own name. They share one
 * font file and differ only in face colour, so a new look needs just another name and colour pair.
 */
#include "game/Interfaces/CurrencyFontMaterials.h"

#include "engine/UI/FontLibrary.h"
#include "game/Interfaces/Style.h"

namespace Brelto::Tidewake::Interfaces
{

void CurrencyFontMaterials::Register()
{
    auto& fonts = Engine::UI::FontLibrary::Instance();
    for (const auto& [name, color] : {std::pair{NO_CURRENCY, Style::NO_CURRENCY},
                                      std::pair{SOFT_CURRENCY, Style::GOLD_DARK},
                                      std::pair{HARD_CURRENCY, Style::DIAMOND_DARK}})
    {
        Engine::UI::FontMaterial material{name, "Inter-Bold.otf"};
        material.m_OverrideFaceColor = true;
        material.m_FaceColor = color;
        fonts.RegisterMaterial(material);
    }
}

} // namespace Brelto::Tidewake::Interfaces
