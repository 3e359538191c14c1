/*
 * Hands the shop's sections to their titles and button groups, paired by index, and passes later
 * stop and redraw calls on to the button groups. Titles are filled only by Initialization, so a
 * redraw does not touch them.
 */
#include "game/Interfaces/Shops/GeneralShopScrollElements.h"

#include "engine/UI/ScrollRect.h"
#include "game/Content/GeneralShopElementScriptableObject.h"
#include "game/Interfaces/Shops/GeneralShopElementButtons.h"
#include "game/Interfaces/Shops/GeneralShopElementTitle.h"

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopScrollElements::Initialization()
{
    // The lists may differ in length: with 4 sections and 3 titles, the last section fills only
    // its buttons. Section pointers must be set, while title and button references may be empty.
    for (std::size_t i = 0; i < m_GeneralShopElements.size(); ++i)
    {
        const auto& section = *m_GeneralShopElements[i];
        if (i < m_GeneralShopElementTitles.size())
        {
            if (GeneralShopElementTitle* title = m_GeneralShopElementTitles[i].Get())
            {
                title->Initialization(section);
            }
        }
        if (i < m_GeneralShopElementButtons.size())
        {
            if (GeneralShopElementButtons* buttons = m_GeneralShopElementButtons[i].Get())
            {
                buttons->Initialization(section);
            }
        }
    }
}

void GeneralShopScrollElements::Stop()
{
    if (Engine::UI::ScrollRect* scroll = m_Content.Get())
    {
        // A vertical position of 1 is the top of the list; the horizontal position is kept.
        scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, 1.0f});
    }
    for (const auto& reference : m_GeneralShopElementButtons)
    {
        if (GeneralShopElementButtons* buttons = reference.Get())
        {
            buttons->Stop();
        }
    }
}

void GeneralShopScrollElements::ManageVisual()
{
    for (const auto& reference : m_GeneralShopElementButtons)
    {
        if (GeneralShopElementButtons* buttons = reference.Get())
        {
            buttons->ManageVisual();
        }
    }
}

} // namespace Brelto::Tidewake::Interfaces
