/*
 * Paints one catalogue slot from what the category passes in. ShowLook sets colours and picture,
 * ManageVisual decides what is visible and whether the slot can be clicked, and SetSelector
 * toggles the frame. The category calls ShowLook only for slots that have a look, so an unused
 * slot keeps its former colours behind the hidden node.
 */
#include "game/Interfaces/Customization/CustomizationElement.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Image.h"
#include "game/Interfaces/Customization/ElementButton.h"
#include "game/Interfaces/Kit/Nodes.h"
#include "game/Interfaces/Kit/Style.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Pattern = CustomizationScriptableObject::SailPattern;

// Which of the swatch's three bands (foot, middle, head) take the second colour.
std::array<bool, 3> SecondBands(Data::CustomizationType type, Pattern pattern)
{
    // A hull ignores the pattern and gets the middle stripe. Flags for equipment are computed too,
    // but ShowLook hides its bands.
    if (type == Data::CustomizationType::Hull)
    {
        return {false, true, false};
    }
    switch (pattern)
    {
    case Pattern::Stripes:
        return {false, true, false};
    case Pattern::Head:
        return {false, false, true};
    case Pattern::Foot:
        return {true, false, false};
    case Pattern::Diagonal:
        return {false, true, true};
    case Pattern::Plain:
        break;
    }
    return {false, false, false};
}
} // namespace

void CustomizationElement::ManageVisual(bool isActive, bool isLock, bool isAddded)
{
    m_IsActive = isActive;
    SetActive(m_LockVisual, isActive && isLock);
    // The lock takes precedence, so a look recorded as applied but not owned shows no check.
    SetActive(m_AddVisual, isActive && isAddded && !isLock);
    SetActive(m_NoEmptyVisual, isActive);
    // A slot past the end of the catalogue (the last page's rest) has no look to select, and is not drawn
    // rather than shown as a grey tile.
    GetGameObject().SetActive(isActive);
    if (ElementButton* button = m_ElementButton.Get())
    {
        if (isActive)
        {
            button->EnableButton();
        }
        else
        {
            button->DisableButton();
        }
    }
}

void CustomizationElement::SetSelector(bool active)
{
    SetActive(m_Selector, active);
}

void CustomizationElement::ShowLook(Data::CustomizationType type,
                                    const CustomizationScriptableObject::ElementCustomizationData& look)
{
    const bool equipment = type == Data::CustomizationType::Equipment;
    if (Engine::UI::Image* base = m_Base.Get())
    {
        base->m_Color = equipment ? Style::SURFACE_SOFT : look.m_Color;
    }
    const auto second = SecondBands(type, look.m_Pattern);
    // Stops at the shorter of the two, so a slot built with fewer than three bands still works.
    for (std::size_t i = 0; i < m_Bands.size() && i < second.size(); ++i)
    {
        if (Engine::UI::Image* band = m_Bands[i].Get())
        {
            band->GetGameObject().SetActive(!equipment && second[i]);
            band->m_Color = look.m_SecondColor;
        }
    }
    if (Engine::UI::Image* icon = m_Icon.Get())
    {
        icon->GetGameObject().SetActive(equipment);
        icon->m_Sprite = look.m_Image;
        // An icon in INK_ON_DARK is drawn in INK instead; other colours stay as they are.
        icon->m_Color = look.m_Color == Style::INK_ON_DARK ? Style::INK : look.m_Color;
    }
}

} // namespace Brelto::Tidewake::Interfaces
