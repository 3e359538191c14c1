/*
 * Fills one requirement row: isOff means unmet, so true shows the off mark and hides the on mark.
 * A missing reference is skipped, and the rest of the row is still filled.
 */
#include "game/Interfaces/Destinations/RequirementElement.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"

namespace Brelto::Tidewake::Interfaces
{

void RequirementElement::Initialization(bool isOff, const std::string& requirement,
                                        const std::string& current)
{
    m_IsOff = isOff;
    if (auto* on = m_CheckOn.Get())
    {
        on->SetActive(!isOff);
    }
    if (auto* off = m_CheckOff.Get())
    {
        off->SetActive(isOff);
    }
    if (auto* text = m_Requirement.Get())
    {
        text->m_Text = requirement;
    }
    if (auto* text = m_Current.Get())
    {
        text->m_Text = current;
    }
}

} // namespace Brelto::Tidewake::Interfaces
