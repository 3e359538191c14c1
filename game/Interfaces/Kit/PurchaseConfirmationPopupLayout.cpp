/*
 * Builds the popup's content: a question text at the top of the body and two wide buttons at the
 * bottom, to buy and to cancel. The text starts empty because Ask writes it for each purchase.
 */
#include "engine/UI/Text.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Kit/PurchaseConfirmNoButton.h"
#include "game/Interfaces/Kit/PurchaseConfirmYesButton.h"
#include "game/Interfaces/Kit/PurchaseConfirmationPopup.h"

namespace Brelto::Tidewake::Interfaces
{

void PurchaseConfirmationPopup::BuildLayout(LayoutKit& kit)
{
    LayoutKit::PopupParts parts;
    auto& popup = kit.Popup<PurchaseConfirmationPopup>(Data::PopupType::PurchaseConfirmation,
                                                       "PurchaseConfirmation_Title", 840.0f, false, parts);
    // The kit's popup call fills in the parts, so the body can be used only after it.
    auto& body = *parts.m_Body;
    Engine::GameObject& text = kit.TextNode(body, "Text", "", Style::BODY, Style::INK, {0.5f, 1.0f},
                                            {0.0f, -150.0f}, {820.0f, 220.0f});
    // Relocalize writes the question through this reference; without it the popup would open with
    // no text.
    popup.m_Text = LayoutKit::TextOf(text).SelfRef<Engine::UI::Text>();
    // The buttons stand 168 apart and are 144 high, which leaves a gap of 24 between them.
    kit.PillButton<PurchaseConfirmYesButton>(body, popup, "PurchaseConfirmation_Buy", {0.5f, 0.0f},
                                             {0.0f, 240.0f}, {840.0f, 144.0f});
    kit.PillButton<PurchaseConfirmNoButton>(body, popup, "PurchaseConfirmation_Cancel", {0.5f, 0.0f},
                                            {0.0f, 72.0f}, {840.0f, 144.0f}, Style::INK_ON_DARK, Style::INK);
}

} // namespace Brelto::Tidewake::Interfaces
