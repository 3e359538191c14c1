/*
 * Builds the popup's text and its five requirement cards from one table, one card per requirement.
 * Each card gets a RequirementElement whose texts and marks are wired here, and the popup keeps a
 * reference to it. DestinationPopup::Initialization later fills the cards through those
 * references, so the layout must have run first.
 */
#include "engine/UI/Text.h"
#include "game/Interfaces/Destinations/DestinationPopup.h"
#include "game/Interfaces/Destinations/RequirementElement.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Voyage/VoyageLayoutParts.h"

namespace Brelto::Tidewake::Interfaces
{

void DestinationPopup::BuildLayout(LayoutKit& kit)
{
    using Engine::GameObject;
    LayoutKit::PopupParts parts;
    // The kit hands the popup's parts back through the last argument, so the body can be read only
    // after this call.
    auto& popup = kit.Popup<DestinationPopup>(Data::PopupType::Destination, "DestinationPopup_Title", 1200.0f,
                                              true, parts);
    GameObject& body = *parts.m_Body;
    kit.TextNode(body, "Text", "DestinationPopup_Text", Style::BODY, Style::INK_SOFT, {0.5f, 1.0f},
                 {0.0f, -56.0f}, {820.0f, 112.0f});
    struct Row
    {
        // Points at the popup's own member, so the loop can store the finished card's reference
        // there.
        Engine::Ref<RequirementElement>* m_Target;
        const char* m_Icon;
    };
    // The table's order is the order on screen, from top to bottom.
    const Row rows[] = {
        {&popup.m_RequirementLevel, "mdi-star"},
        {&popup.m_RequirementDistance, "mdi-ferry"},
        {&popup.m_RequirementJourney, "mdi-flag-checkered"},
        {&popup.m_RequirementArea, "mdi-earth"},
        {&popup.m_RequirementAccessoryElement, "mdi-settings"},
    };
    // Each step of 168 is the card's height of 152 plus a gap of 16, so the five cards sit at
    // -196, -364, -532, -700 and -868.
    float y = -196.0f;
    for (const Row& row : rows)
    {
        GameObject& card = kit.Card(body, "Requirement", {0.5f, 1.0f}, {0.0f, y}, {840.0f, 152.0f},
                                    Style::INK_ON_DARK, Style::RADIUS_SMALL);
        auto& element = card.AddComponent<RequirementElement>();
        kit.Icon(card, row.m_Icon, Style::ACCENT, {0.0f, 0.5f}, {60.0f, 0.0f}, 56.0f);
        element.m_Requirement =
            VoyageLayoutParts::Value(kit, card, "Requirement", 38.0f, Style::INK, {0.0f, 0.5f},
                                     {390.0f, 26.0f}, {560.0f, 56.0f}, true, 0)
                .SelfRef<Engine::UI::Text>();
        element.m_Current =
            VoyageLayoutParts::Value(kit, card, "Current", 32.0f, Style::INK_SOFT, {0.0f, 0.5f},
                                     {390.0f, -30.0f}, {560.0f, 48.0f}, false, 0)
                .SelfRef<Engine::UI::Text>();
        // Both marks share one spot; RequirementElement::Initialization shows one and hides the
        // other.
        element.m_CheckOn =
            kit.Icon(card, "mdi-check-circle", Style::HIGHLIGHT, {1.0f, 0.5f}, {-64.0f, 0.0f}, 72.0f)
                .SelfRef();
        element.m_CheckOff =
            kit.Icon(card, "mdi-close-circle", Style::WARNING, {1.0f, 0.5f}, {-64.0f, 0.0f}, 72.0f).SelfRef();
        *row.m_Target = element.SelfRef<RequirementElement>();
        y -= 168.0f;
    }
}

} // namespace Brelto::Tidewake::Interfaces
