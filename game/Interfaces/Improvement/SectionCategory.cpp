/*
 * Keeps the life cycle of an open section: Open records the section and the boat, ClearContent
 * empties the content for a rebuild, Listen turns the subscriptions on or off, and Stop ends it
 * all. Listening depends on the initialized flag, so Open has to come before Listen(true).
 */
#include "game/Interfaces/Improvement/SectionCategory.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/UI/RectTransform.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Buttons/HardBuyButton.h"
#include "game/Interfaces/Buttons/InfoElementButton.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"

namespace Brelto::Tidewake::Interfaces
{

void SectionCategory::Open(Data::SectionType sectionType)
{
    Listen(false);
    m_IsInitialized = true;
    m_SectionType = sectionType;
    m_BoatID = Elements::ElementManager::BoatID();
}

Engine::GameObject* SectionCategory::ClearContent()
{
    Engine::GameObject* content = m_ElementContent.Get();
    if (content == nullptr)
    {
        return nullptr;
    }
    // A copy of the list, so destroying children cannot disturb the loop; it runs from the last
    // child to the first.
    const std::vector<Engine::Transform*> children = content->GetTransform().GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        GetScene().Destroy((*it)->GetGameObject());
    }
    return content;
}

void SectionCategory::Stop()
{
    // Cleared first, so from here on a call to Listen(true) would only unsubscribe.
    m_IsInitialized = false;
    if (Engine::GameObject* content = m_ElementContent.Get())
    {
        content->GetComponent<Engine::UI::RectTransform>()->m_AnchoredPosition.y = 0.0f;
    }
    StopElements();
    Listen(false);
}

void SectionCategory::Listen(bool listening)
{
    // A section that is not open takes this path too, even when asked to listen.
    if (!listening || !m_IsInitialized)
    {
        m_Subscriptions.clear();
        ListenElements(false);
        return;
    }
    if (!IsListening())
    {
        // Drops entries that are no longer active before subscribing afresh.
        m_Subscriptions.clear();
        m_Subscriptions.push_back(
            SoftBuyButton::OnButtonClicked.Subscribe([this] { SoftBuyButton_OnButtonClicked(); }, this));
        m_Subscriptions.push_back(
            HardBuyButton::OnButtonClicked.Subscribe([this] { HardBuyButton_OnButtonClicked(); }, this));
        m_Subscriptions.push_back(InfoElementButton::OnButtonClicked.Subscribe(
            [this](int ID) { InfoElementButton_OnButtonClicked(ID); }, this));
        SubscribeOwn(m_Subscriptions);
    }
    // Runs even when the section was already listening, so that elements can join later; overrides
    // must therefore cope with repeated calls.
    ListenElements(true);
}

} // namespace Brelto::Tidewake::Interfaces
