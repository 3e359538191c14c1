/*
 * Fills one slot card from the parameter its block hands over and decides which of its faces,
 * marks and buttons are live. Initialization may be repeated whenever the block's choice changes;
 * it keeps the title key so that ShowTexts can fetch the name again in another language. Stop only
 * detaches the two buttons, and the next Initialization sets them up again.
 */
#include "game/Interfaces/Overview/OverviewElement.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Kit/Gauge.h"
#include "game/Interfaces/Kit/Nodes.h"
#include "game/Interfaces/Overview/InfoElementOverviewButton.h"
#include "game/Interfaces/Overview/OverviewElementButton.h"
#include "game/Tools/RomanConverter.h"

namespace Brelto::Tidewake::Interfaces
{

void OverviewElement::Initialization(OverviewElements* block, int index,
                                     const Game::LibraryManager::ElementParameter* parameter, bool isLock,
                                     bool isNew, bool containChangeIcon)
{
    // A null parameter and one without an element both count as an empty slot, with ID -1 and not
    // broken.
    const bool present = parameter != nullptr && parameter->_Element;
    m_ElementID = present ? parameter->_ID : -1;
    m_IsBroken = present && parameter->_MaintenanceValue <= 0.0f;
    // Exactly one face is on, and the lock wins over a fitted element. The marks below follow the
    // lock as well.
    SetActive(m_ElementActive, present && !isLock);
    SetActive(m_ElementNoActive, !present && !isLock);
    SetActive(m_ElementLock, isLock);
    SetActive(m_ElementNewIcon, isNew && !isLock);
    SetActive(m_ElementChangeIcon, containChangeIcon && !isLock);
    // An empty slot leaves the previous picture, title and rank in place, which is harmless to the
    // display because the active face is hidden.
    if (present)
    {
        const auto global = parameter->_Element->_ElementGlobalData();
        if (Engine::UI::Image* image = m_Image.Get())
        {
            image->m_Sprite = global.m_Visual;
        }
        m_TitleKey = global.m_TitleKey;
        ShowTexts();
        if (Engine::UI::Text* rank = m_Rank.Get())
        {
            rank->m_Text = Tools::RomanConverter::IntToRoman(parameter->_Rank);
        }
        if (Gauge* gauge = m_GaugeWear.Get())
        {
            // The value is measured against a full condition of 1.0, so 0.4 stands for 40 percent.
            gauge->Initialization(parameter->_MaintenanceValue, 1.0f, false);
        }
    }
    // The info button works only where there is an element to describe, whereas the change button
    // further down also works on an empty, unlocked slot.
    if (InfoElementOverviewButton* info = m_InfoElementOverviewButton.Get())
    {
        info->m_OverviewElements = block;
        info->ChangeID(m_ElementID);
        present && !isLock ? info->EnableButton() : info->DisableButton();
    }
    if (OverviewElementButton* button = m_OverviewElementButton.Get())
    {
        button->m_OverviewElements = block;
        button->m_Index = index;
        if (containChangeIcon && !isLock)
        {
            button->EnableButton();
        }
        else
        {
            // A card that cannot change keeps its face: no handler, but not greyed out.
            button->DisableButton();
            button->ManageInteractableButton(true);
        }
    }
}

void OverviewElement::ShowTexts()
{
    // Before the first element is shown the key is empty, and the title is left as it is.
    if (Engine::UI::Text* title = m_Title.Get(); title != nullptr && !m_TitleKey.empty())
    {
        title->m_Text = Engine::Localization::Instance().GetString(m_TitleKey);
    }
}

void OverviewElement::Stop()
{
    if (OverviewElementButton* button = m_OverviewElementButton.Get())
    {
        button->DisableButton();
    }
    if (InfoElementOverviewButton* info = m_InfoElementOverviewButton.Get())
    {
        info->DisableButton();
    }
}

} // namespace Brelto::Tidewake::Interfaces
