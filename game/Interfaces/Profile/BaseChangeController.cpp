/*
 * Builds a list of choices from what a subclass supplies: the sprites and the position of the
 * chosen one. AddElements makes, fills and enables one element per sprite, then reports the count;
 * ChangeElementSelected only moves the mark. An element's place in m_ChangeElements is also its
 * button's m_ID, so the two must stay in step.
 */
#include "game/Interfaces/Profile/BaseChangeController.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "game/Interfaces/Profile/BaseChangeElement.h"
#include "game/Interfaces/Profile/BaseChangeElementButton.h"

namespace Brelto::Tidewake::Interfaces
{

void BaseChangeController::AddElements()
{
    // Clearing first makes a repeated call rebuild the list instead of doubling it, and leaves it
    // empty when the content or the factory is not set.
    RemoveElements();
    auto* content = m_Content.Get();
    if (content == nullptr || !m_CreateElement)
    {
        return;
    }
    const auto sprites = ComputeElements();
    const int selected = ComputeElementID();
    for (int i = 0; i < static_cast<int>(sprites.size()); ++i)
    {
        BaseChangeElement& element = m_CreateElement(*content, i);
        if (auto* image = element.m_Image.Get())
        {
            image->m_Sprite = sprites[static_cast<std::size_t>(i)];
        }
        if (auto* selector = element.m_Selector.Get())
        {
            selector->SetActive(i == selected);
        }
        if (auto* button = element.m_ChangeElementButton.Get())
        {
            button->m_ID = i;
            button->EnableButton();
        }
        m_ChangeElements.push_back(element.SelfRef<BaseChangeElement>());
    }
    if (m_OnElementsAdded)
    {
        m_OnElementsAdded(static_cast<int>(sprites.size()));
    }
}

void BaseChangeController::RemoveElements()
{
    for (auto& element : m_ChangeElements)
    {
        if (auto* live = element.Get())
        {
            // The button is disabled while its element still exists, before the object is
            // destroyed.
            if (auto* button = live->m_ChangeElementButton.Get())
            {
                button->DisableButton();
            }
            live->GetGameObject().GetScene().Destroy(live->GetGameObject());
        }
    }
    m_ChangeElements.clear();
}

void BaseChangeController::ChangeElementSelected(int id)
{
    // An id outside the list, such as -1, takes the mark off every element.
    for (int i = 0; i < static_cast<int>(m_ChangeElements.size()); ++i)
    {
        if (auto* element = m_ChangeElements[static_cast<std::size_t>(i)].Get())
        {
            if (auto* selector = element->m_Selector.Get())
            {
                selector->SetActive(i == id);
            }
        }
    }
}

} // namespace Brelto::Tidewake::Interfaces
