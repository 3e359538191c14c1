/*
 * Lays out the header as one band below the status bar, with the profile button at its left and
 * two currency pills at its right. Both pills come from the same local function, which returns the
 * text that the header later writes the balance into.
 */
#include "game/Interfaces/Buttons/CurrencyButton.h"
#include "game/Interfaces/Buttons/ProfilButton.h"
#include "game/Interfaces/Kit/HeaderCanvas.h"
#include "game/Interfaces/Kit/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

void HeaderCanvas::BuildLayout(LayoutKit& kit)
{
    using Engine::GameObject;
    auto& header = kit.Screen<HeaderCanvas>(Data::CanvasType::Header, "HeaderCanvas", 10);
    // Half the band's height is added to the offset because it places the centre; the band's top
    // edge then meets the bottom of the status bar.
    GameObject& band = kit.PlacedNode(LayoutKit::Root(header), "Band", {0.5f, 1.0f},
                                      {0.0f, -Style::STATUS_BAR - Style::HEADER_HEIGHT * 0.5f},
                                      {Style::CANVAS_WIDTH - 2.0f * Style::MARGIN, Style::HEADER_HEIGHT});
    auto& profile = kit.RoundButton<ProfilButton>(band, header, "mdi-account", {0.0f, 0.5f}, {64.0f, 0.0f},
                                                  128.0f, Style::INK_ON_DARK, Style::ACCENT);
    header.m_ProfilButton = profile.SelfRef<ProfilButton>();
    auto pill = [&](float x, Engine::Color accent) -> Engine::UI::Text&
    {
        GameObject& node = kit.PlacedNode(band, "CurrencyPill", {1.0f, 0.5f}, {x, 0.0f}, {300.0f, 104.0f});
        kit.Button<CurrencyButton>(node, header, Style::SURFACE, 52.0f);
        GameObject& plus = kit.PlacedNode(node, "Plus", {0.0f, 0.5f}, {52.0f, 0.0f}, {72.0f, 72.0f});
        LayoutKit::Panel(plus, accent, 36.0f, false, false);
        kit.Icon(plus, "mdi-plus", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, 52.0f);
        // As wide as the pill, but with its own height, separate from the 104 drawn.
        kit.TouchArea(node, {300.0f, Style::TOUCH_TARGET});
        GameObject& value =
            kit.TextNode(node, "Value", "", Style::BODY_BOLD.Sized(44.0f), Style::INK, {0.5f, 0.5f},
                         {46.0f, 0.0f}, {176.0f, 80.0f}, Engine::UI::TextAlignment::Right);
        // Balances grow: a long one shrinks to fit its pill rather than wrapping its sprite away.
        auto& text = LayoutKit::TextOf(value);
        text.m_Wrap = false;
        text.m_AutoSize = true;
        text.m_FontSizeMin = 28.0f;
        text.m_FontSizeMax = 44.0f;
        return text;
    };
    // Offsets count from the band's right edge to the pill's centre. A 300 wide pill at -150 ends
    // flush with the band, and one at -470 leaves a gap of 20 beside it.
    auto& diamonds = pill(-150.0f, Style::DIAMOND);
    auto& coins = pill(-470.0f, Style::COIN);
    header.m_SoftCurrency = coins.SelfRef<Engine::UI::Text>();
    header.m_HardCurrency = diamonds.SelfRef<Engine::UI::Text>();
    // The header starts with 0 as its displayed numbers and skips writing when the balance equals
    // them, so without these texts a balance of 0 would leave a pill blank.
    coins.m_Text = SoftCurrencyText(0);
    diamonds.m_Text = HardCurrencyText(0);
}

} // namespace Brelto::Tidewake::Interfaces
