/*
 * Looks up the front sails fitted in the Acastillage section and follows which one is set, passing
 * its knots and its on or off state to listeners. Initialization subscribes to the sail elements'
 * announcements, and Stop drops that subscription.
 */
#include "game/Gameplay/LevelFrontSailElements.h"

#include "game/Interfaces/Voyage/FrontSailElement.h"

namespace Brelto::Tidewake::Gameplay
{

void LevelFrontSailElements::ObtainElements()
{
    const SectionOnBoard section = GetSectionOnBoard(Data::SectionType::Acastillage);
    const auto slot = [&section](std::size_t index)
    {
        // With three overviews, indices 1 and 2 fill the first two sails and the third gets a
        // default ElementParameter, so a short section never reads out of range.
        return section.m_Overviews.size() > index
                   ? ParameterOf(section.m_Unlocked, section.m_Overviews[index])
                   : ElementParameter{};
    };
    m_FirstSail = slot(1);
    m_SecondSail = slot(2);
    m_ThirdSail = slot(3);
}

void LevelFrontSailElements::Initialization()
{
    m_CurrentFrontSailElement = nullptr;
    m_SendValuesSubscription = Interfaces::FrontSailElement::OnSendValues.Subscribe(
        [this](Interfaces::FrontSailElement* element, bool isActive, float knotSpeed)
        { FrontSailElement_OnSendValues(element, isActive, knotSpeed); },
        this);
}

void LevelFrontSailElements::Stop()
{
    m_SendValuesSubscription.Reset();
}

void LevelFrontSailElements::FrontSailElement_OnSendValues(Interfaces::FrontSailElement* element,
                                                           bool isActive, float knotSpeed)
{
    if (isActive)
    {
        m_CurrentFrontSailElement = element != nullptr ? element->SelfRef<Interfaces::FrontSailElement>()
                                                       : Engine::Ref<Interfaces::FrontSailElement>();
        OnKnotSpeedChanged.Invoke(knotSpeed);
        OnActiveChanged.Invoke(true);
        return;
    }
    // Only the sail now set may report itself off. If B is set over A, A's later off message no
    // longer matches and B's speed stands.
    if (element != nullptr && element == m_CurrentFrontSailElement.Get())
    {
        m_CurrentFrontSailElement = nullptr;
        OnKnotSpeedChanged.Invoke(knotSpeed);
        OnActiveChanged.Invoke(false);
    }
}

} // namespace Brelto::Tidewake::Gameplay
