/*
 * Lays out the rescue popup: the explanation and the price hang from the top of the body, the two
 * buttons stand on its bottom edge.
 */
#include "engine/UI/Text.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Voyage/SOSNoButton.h"
#include "game/Interfaces/Voyage/SOSPopup.h"
#include "game/Interfaces/Voyage/SOSYesButton.h"

namespace Brelto::Tidewake::Interfaces
{

void SOSPopup::BuildLayout(LayoutKit& kit)
{
    LayoutKit::PopupParts parts;
    auto& sos = kit.Popup<SOSPopup>(Data::PopupType::SOS, "SOS_Title", 880.0f, false, parts);
    auto& body = *parts.m_Body;
    kit.TextNode(body, "Text", "SOS_Text", Style::BODY, Style::INK, {0.5f, 1.0f}, {0.0f, -120.0f},
                 {820.0f, 200.0f});
    // The price the rescue will cost, written when the popup shows.
    Engine::GameObject& price = kit.TextNode(body, "Price", "", Style::BODY_MEDIUM, Style::WARNING,
                                             {0.5f, 1.0f}, {0.0f, -268.0f}, {820.0f, 64.0f});
    // SOSPopup::Show writes the price through this reference and skips it when it is empty.
    sos.m_Price = LayoutKit::TextOf(price).SelfRef<Engine::UI::Text>();
    // The button centres are 168 apart at a height of 144, which leaves a gap of 24; changing one
    // height or offset means checking the other.
    kit.PillButton<SOSYesButton>(body, sos, "SOS_Yes", {0.5f, 0.0f}, {0.0f, 240.0f}, {840.0f, 144.0f},
                                 Style::WARNING);
    kit.PillButton<SOSNoButton>(body, sos, "SOS_No", {0.5f, 0.0f}, {0.0f, 72.0f}, {840.0f, 144.0f},
                                Style::INK_ON_DARK, Style::INK);
}

} // namespace Brelto::Tidewake::Interfaces
