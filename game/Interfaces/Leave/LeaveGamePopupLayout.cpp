/*
 * Builds the popup that asks whether to quit: a text and two buttons, one to stay and one to
 * leave.
 */
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Leave/LeaveGameNoButton.h"
#include "game/Interfaces/Leave/LeaveGamePopup.h"
#include "game/Interfaces/Leave/LeaveGameYesButton.h"

namespace Brelto::Tidewake::Interfaces
{

void LeaveGamePopup::BuildLayout(LayoutKit& kit)
{
    LayoutKit::PopupParts parts;
    auto& popup =
        kit.Popup<LeaveGamePopup>(Data::PopupType::LeaveGame, "LeaveGame_Title", 880.0f, false, parts);
    auto& body = *parts.m_Body;
    kit.TextNode(body, "Text", "LeaveGame_Text", Style::BODY, Style::INK, {0.5f, 1.0f}, {0.0f, -130.0f},
                 {820.0f, 200.0f});
    // Both buttons hang from the body's bottom edge: 240 - 72 = 168 between them, less the height
    // of 144, leaves a gap of 24.
    kit.PillButton<LeaveGameNoButton>(body, popup, "LeaveGame_Stay", {0.5f, 0.0f}, {0.0f, 240.0f},
                                      {840.0f, 144.0f});
    kit.PillButton<LeaveGameYesButton>(body, popup, "LeaveGame_Leave", {0.5f, 0.0f}, {0.0f, 72.0f},
                                       {840.0f, 144.0f}, Style::INK_ON_DARK, Style::INK);
}

} // namespace Brelto::Tidewake::Interfaces
