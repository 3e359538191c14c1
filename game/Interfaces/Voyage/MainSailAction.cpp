/*
 * Passes the voyage panel's calls on to the main sail element, and passes nothing on when that
 * reference is empty. ResetAction loads the fitted sail's catalogue values into the element and
 * unlocks the panel; Finish locks it again, and ManualUpdate does nothing while it is locked.
 * Slider moves reach the element through one subscription, made in Initialization and dropped by
 * Stop or Finish, so a later ResetAction alone does not bring them back.
 */
#include "game/Interfaces/Voyage/MainSailAction.h"

#include "engine/UI/Slider.h"
#include "game/Gameplay/LevelElements.h"
#include "game/Interfaces/Voyage/MainSailElement.h"

namespace Brelto::Tidewake::Interfaces
{

void MainSailAction::ResetAction()
{
    auto* element = m_MainSailElement.Get();
    if (element == nullptr)
    {
        return;
    }
    const auto* elements = Gameplay::LevelElements::Instance();
    const auto* group = elements != nullptr ? elements->_LevelMainSailElements() : nullptr;
    const ElementParameter sail = group != nullptr ? group->Sail() : ElementParameter{};
    const auto* catalogue = sail._Element.get();
    // Without a catalogue entry the zeros still give a working panel: the element wears at its
    // base rate and, with no optimal wind, makes no knots.
    element->Initialize(catalogue, catalogue ? catalogue->GetKnotSpeed() : 0.0f,
                        catalogue ? catalogue->GetWearValue() : 0.0f,
                        catalogue ? catalogue->GetWeatherKnotResistanceMax() : 0.0f,
                        catalogue ? catalogue->GetWeatherKnotOptimal() : 0.0f,
                        MaintenanceOf(Data::SectionType::Acastillage, sail), sail._ID);
    m_IsLock = false;
}

void MainSailAction::Initialization()
{
    MainAction::Initialization();
    if (auto* element = m_MainSailElement.Get())
    {
        element->Initialization();
        if (auto* slider = element->m_Slider.Get())
        {
            // The callback keeps a bare element pointer, so the subscription must end before the
            // element does.
            m_SliderSubscription = slider->OnValueChanged.Subscribe(
                [element](float value) { element->OnSliderValueChanged(value); }, this);
        }
    }
}

void MainSailAction::Stop()
{
    MainAction::Stop();
    m_SliderSubscription.Reset();
}

void MainSailAction::Finish()
{
    MainAction::Finish();
    m_SliderSubscription.Reset();
    m_IsLock = true;
    if (auto* element = m_MainSailElement.Get())
    {
        element->Finish();
    }
}

void MainSailAction::LevelTime_OnTimeSectionFinished(int index)
{
    if (auto* element = m_MainSailElement.Get())
    {
        element->ManageResistance(index);
    }
}

void MainSailAction::ManualUpdate()
{
    if (m_IsTutorial || m_IsLock)
    {
        return;
    }
    if (auto* element = m_MainSailElement.Get())
    {
        element->ManualUpdate();
    }
}

void MainSailAction::SaveConditions()
{
    if (auto* element = m_MainSailElement.Get())
    {
        element->SaveCondition();
    }
}

void MainSailAction::UpdateAngle(glm::vec2 fromCentre)
{
    if (auto* element = m_MainSailElement.Get())
    {
        element->UpdateAngle(fromCentre);
    }
}

} // namespace Brelto::Tidewake::Interfaces
