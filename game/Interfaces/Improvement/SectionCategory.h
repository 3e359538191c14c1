#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"

#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// What an open section of the maintenance screen and of the improvement screen have in common: it is built
// for one section of the boat in use, and it listens to the soft and hard buy buttons and to the elements'
// information buttons (and to its own events) only while its screen shows it, never twice, so a purchase
// made on another screen, or for another boat, never reaches it.
class SectionCategory : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_ElementContent;

    // Builds the section for the boat in use and starts listening.
    virtual void Initialization(Data::SectionType sectionType) = 0;
    // Closes the section: its elements stop, its content scrolls back to the top and it stops listening.
    void Stop();
    // Listens to the buy and information buttons while the screen shows the open section; never twice.
    // Stopping lets go of every subscription, its elements' too.
    void Listen(bool listening);

    bool IsInitialized() const { return m_IsInitialized; }
    bool IsListening() const { return !m_Subscriptions.empty() && m_Subscriptions.front().IsActive(); }
    int BoatID() const { return m_BoatID; }
    Data::SectionType SectionType() const { return m_SectionType; }

    virtual void SoftBuyButton_OnButtonClicked() = 0;
    virtual void HardBuyButton_OnButtonClicked() = 0;
    virtual void InfoElementButton_OnButtonClicked(int ID) = 0;

protected:
    // Opens `sectionType` for the boat in use; what listened before stops first.
    void Open(Data::SectionType sectionType);
    // Destroys what the content holds, before the section's elements are built again; the content, or null.
    Engine::GameObject* ClearContent();
    // The section's own subscriptions, made once along with those of the buy and information buttons.
    virtual void SubscribeOwn(std::vector<Engine::Subscription>& /*subscriptions*/) {}
    // The section's elements stop, and listen, along with it.
    virtual void StopElements() {}
    virtual void ListenElements(bool /*listening*/) {}

    Data::SectionType m_SectionType = Data::SectionType::Structure;

private:
    bool m_IsInitialized = false;
    int m_BoatID = -1;
    std::vector<Engine::Subscription> m_Subscriptions;
};

} // namespace Brelto::Tidewake::Interfaces
