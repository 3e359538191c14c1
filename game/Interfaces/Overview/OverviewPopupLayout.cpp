/*
 * Builds the popup's fixed parts: the card, a subtitle without text and an empty list that scrolls
 * vertically. The refs stored here are what Initialization fills and resizes for each slot.
 */
#include "engine/UI/ScrollRect.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Overview/OverviewPopup.h"

namespace Brelto::Tidewake::Interfaces
{

void OverviewPopup::BuildLayout(LayoutKit& kit)
{
    LayoutKit::PopupParts parts;
    auto& popup =
        kit.Popup<OverviewPopup>(Data::PopupType::Overview, "OverviewPopup_Title", MAX_HEIGHT, true, parts);
    popup.m_Card = parts.m_Card->SelfRef();
    popup.m_LocalizationSubTitle =
        HangarWidgets::Text(kit, *parts.m_Body, "", Style::BODY_MEDIUM.Sized(36.0f), Style::INK_SOFT,
                            {0.5f, 1.0f}, {0.0f, -32.0f}, {840.0f, 64.0f})
            .SelfRef<Engine::UI::Text>();
    // The 88 units kept free above the list hold the subtitle's 64 high box, and Initialization
    // adds the same 88 to the card's height.
    Engine::GameObject& list =
        LayoutKit::Stretch(kit.Node(*parts.m_Body, "Candidates"), {0.0f, 0.0f}, {0.0f, 88.0f});
    auto scroll = kit.ScrollView(list, 0.0f, 0.0f);
    scroll.m_Scroll->m_Horizontal = false;
    popup.m_ElementContainer = scroll.m_Content->SelfRef();
}

} // namespace Brelto::Tidewake::Interfaces
