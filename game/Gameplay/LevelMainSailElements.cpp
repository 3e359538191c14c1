/*
 * Relays the main sail control's values to this class's own static events, from Initialization
 * until Stop, and keeps the section's first element as the sail.
 */
#include "game/Gameplay/LevelMainSailElements.h"

#include "game/Interfaces/Voyage/MainSailElement.h"

namespace Brelto::Tidewake::Gameplay
{

void LevelMainSailElements::ObtainElements()
{
    const SectionOnBoard section = GetSectionOnBoard(Data::SectionType::Acastillage);
    // An empty section gives a default ElementParameter, so index 0 is never read from an empty
    // list.
    m_Sail = section.m_Overviews.empty() ? ElementParameter{}
                                         : ParameterOf(section.m_Unlocked, section.m_Overviews[0]);
}

void LevelMainSailElements::Initialization()
{
    m_SendValuesSubscription = Interfaces::MainSailElement::OnSendValues.Subscribe(
        [this](bool isActive, float knotSpeed) { MainSailElement_OnSendValues(isActive, knotSpeed); }, this);
}

void LevelMainSailElements::Stop()
{
    m_SendValuesSubscription.Reset();
}

void LevelMainSailElements::MainSailElement_OnSendValues(bool isActive, float knotSpeed)
{
    // Listeners to OnActiveChanged run after the new speed has been announced.
    OnKnotSpeedChanged.Invoke(knotSpeed);
    OnActiveChanged.Invoke(isActive);
}

} // namespace Brelto::Tidewake::Gameplay
