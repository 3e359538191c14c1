/*
 * Steers up to three front sails with one dial and one slider, which act on the sail currently
 * chosen. A press on a sail's button makes that sail raise its activation event; the panel then
 * remembers it, swaps the list for the dial and hands it the slider's present value. Dial moves go
 * through ManageAngle to the sails, slider moves through OnSliderValueChanged to the current sail
 * alone. Initialize and Finish frame the subscription to destroyed sails, while Initialization and
 * Stop frame those needed for input.
 */
#include "game/Interfaces/Voyage/FrontSailAction.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/Elements/AcastillageElementScriptableObject.h"
#include "game/Gameplay/LevelElements.h"
#include "game/Interfaces/Voyage/FrontSailBackButton.h"
#include "game/Interfaces/Voyage/FrontSailElement.h"
#include "game/Interfaces/Voyage/FrontSailElementButton.h"
#include "game/Interfaces/Voyage/GaugeWearInGameVisual.h"
#include "game/Interfaces/Voyage/MainSailElement.h"
#include "game/Interfaces/Voyage/SailFeedback.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Brelto::Tidewake::Interfaces
{

void FrontSailAction::Initialize()
{
    MainAction::Initialize();
    // Taken here and not in Initialization, so it outlives Stop: a sail that breaks while the
    // panel is closed still brings the slider down.
    m_DestroyedSubscription = FrontSailElement::OnFrontSailDestroyed.Subscribe(
        [this] { FrontSailElement_OnFrontSailDestroyed(); }, this);
}

void FrontSailAction::ResetAction()
{
    const auto* elements = Gameplay::LevelElements::Instance();
    const auto* group = elements != nullptr ? elements->_LevelFrontSailElements() : nullptr;
    // Without a level group the three slots are empty parameters, and each sail is initialized
    // with a null catalogue and zeros.
    const std::array<ElementParameter, 3> slots =
        group != nullptr
            ? std::array<ElementParameter, 3>{group->FirstSail(), group->SecondSail(), group->ThirdSail()}
            : std::array<ElementParameter, 3>{};
    for (std::size_t index = 0; index < m_FrontSailElements.size(); ++index)
    {
        auto* element = m_FrontSailElements[index].Get();
        if (element == nullptr)
        {
            continue;
        }
        const auto* catalogue =
            dynamic_cast<const Elements::AcastillageElementScriptableObject*>(slots[index]._Element.get());
        element->Initialize(catalogue, catalogue ? catalogue->GetKnotSpeed() : 0.0f,
                            catalogue ? catalogue->GetWearValue() : 0.0f,
                            catalogue ? catalogue->GetWeatherKnotResistanceMax() : 0.0f,
                            catalogue ? catalogue->GetWeatherKnotOptimal() : 0.0f,
                            catalogue ? MaintenanceOf(Data::SectionType::Acastillage, slots[index]) : 0.0,
                            slots[index]._ID);
    }
    // Has to follow the loop: a sail's own reset puts its angle to 0, and ResetParameters then
    // gives it START_ANGLE.
    ResetParameters();
}

void FrontSailAction::ResetParameters()
{
    m_CurrentFrontSailElement = nullptr;
    if (auto* gauge = m_GaugeWearInGameVisual.Get())
    {
        gauge->Initialization(0.0f, 1.0f);
    }
    m_IsLock = false;
    if (auto* slider = m_Slider.Get())
    {
        // Silent, so that the reset does not pass through OnSliderValueChanged.
        slider->SetValueWithoutNotify(0.0f);
    }
    m_CurrentHeightValue = 0;
    m_CurrentAngle = m_lastAngle = START_ANGLE;
    // Forced, because no sail is selected at this point and an unforced angle would be stored
    // without being announced.
    ManageAngle(true);
    ManageSectionElement(true);
}

void FrontSailAction::Initialization()
{
    MainAction::Initialization();
    for (auto& ref : m_FrontSailElements)
    {
        if (auto* element = ref.Get())
        {
            element->Initialization();
            element->Subscribe();
        }
    }
    m_ActivedSubscription = FrontSailElement::OnFrontSailActived.Subscribe(
        [this](FrontSailElement* element) { FrontSailElement_OnFrontSailActived(element); }, this);
    m_BackSubscription = FrontSailBackButton::OnButtonClicked.Subscribe(
        [this] { FrontSailBackButton_OnButtonClicked(); }, this);
    if (auto* slider = m_Slider.Get())
    {
        m_SliderSubscription =
            slider->OnValueChanged.Subscribe([this](float value) { OnSliderValueChanged(value); }, this);
    }
}

void FrontSailAction::Stop()
{
    MainAction::Stop();
    for (auto& ref : m_FrontSailElements)
    {
        if (auto* element = ref.Get())
        {
            element->Unsubscribe();
        }
    }
    m_ActivedSubscription.Reset();
    m_BackSubscription.Reset();
    m_SliderSubscription.Reset();
}

void FrontSailAction::Finish()
{
    MainAction::Finish();
    m_IsLock = true;
    // Dropped before the sails finish, so the panel no longer reacts to a sail breaking.
    m_DestroyedSubscription.Reset();
    for (auto& ref : m_FrontSailElements)
    {
        if (auto* element = ref.Get())
        {
            element->Finish();
        }
    }
}

void FrontSailAction::SaveConditions()
{
    for (auto& ref : m_FrontSailElements)
    {
        if (auto* element = ref.Get())
        {
            element->SaveCondition();
        }
    }
}

int FrontSailAction::CurrentSlot() const
{
    for (std::size_t i = 0; i < m_FrontSailElements.size(); ++i)
    {
        // The null test matters: with no sail chosen, an empty slot would otherwise equal the null
        // current sail and be returned instead of -1.
        if (m_FrontSailElements[i].Get() != nullptr &&
            m_FrontSailElements[i].Get() == m_CurrentFrontSailElement.Get())
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void FrontSailAction::Restore(int slot, float angle, float ratio)
{
    // Also covers the -1 that CurrentSlot gives when no sail was chosen.
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_FrontSailElements.size())
    {
        return;
    }
    auto* element = m_FrontSailElements[static_cast<std::size_t>(slot)].Get();
    // The button is needed because the sails recognise a press by comparing button pointers.
    if (element == nullptr || element->IsLocked() || element->m_FrontSailElementButton.Get() == nullptr)
    {
        return;
    }
    // As a press on the sail's button: the others let go, the panel takes the sail. The panel is closed
    // when a kept voyage is taken up, and its sails hear no button then, so each is told directly.
    for (auto& ref : m_FrontSailElements)
    {
        if (auto* other = ref.Get())
        {
            other->FrontSailElementButton_OnButtonClicked(element->m_FrontSailElementButton.Get());
        }
    }
    // If the panel is listening, the sail's activation event has already brought it here; the
    // direct call is for a panel that is not, and the test keeps the choice from being handled
    // twice.
    if (m_CurrentFrontSailElement.Get() != element)
    {
        FrontSailElement_OnFrontSailActived(element);
    }
    // Halves go to the even neighbour, so 44.5 becomes 44 and 45.5 becomes 46. Setting both angles
    // together makes the next tick count from the restored position.
    m_CurrentAngle = m_lastAngle = Engine::Mathf::RoundToIntHalfEven(angle);
    ManageAngle(true);
    // Comes last, since the slider value goes to the current sail, and that sail ignores it unless
    // it is selected.
    MoveSlider(std::clamp(ratio, 0.0f, 1.0f));
}

void FrontSailAction::LevelTime_OnTimeSectionFinished(int index)
{
    for (auto& ref : m_FrontSailElements)
    {
        if (auto* element = ref.Get())
        {
            element->ManageResistance(index);
        }
    }
}

void FrontSailAction::ManualUpdate()
{
    if (m_IsLock)
    {
        return;
    }
    // In the tutorial the sails are not updated, but the gauge below is still refreshed.
    if (!m_IsTutorial)
    {
        for (auto& ref : m_FrontSailElements)
        {
            if (auto* element = ref.Get())
            {
                element->ManualUpdate();
            }
        }
    }
    const auto* current = m_CurrentFrontSailElement.Get();
    auto* gauge = m_GaugeWearInGameVisual.Get();
    if (current != nullptr && gauge != nullptr)
    {
        gauge->Initialization(static_cast<float>(current->MaintenanceValue()), 1.0f);
        gauge->ManageWearEffect(current->WearEffectIndex());
        const auto* slider = m_Slider.Get();
        // The wear visual is asked for only while some sail is let out.
        gauge->ManageWearVisual(slider != nullptr && slider->Value() > 0.0f);
    }
}

void FrontSailAction::UpdateAngle(glm::vec2 fromCentre)
{
    if (m_IsElementContainer)
    {
        return;
    }
    int angle = m_CurrentAngle;
    // When AngleOf gives no angle, the dial keeps the one it had.
    if (MainSailElement::AngleOf(fromCentre, angle) && angle != m_CurrentAngle)
    {
        m_CurrentAngle = angle;
        // Ticks are counted from the last tick, not from the last move: starting at -90, the first
        // sounds at -80 or beyond, and the next needs another 10 degrees either way from there.
        if (std::abs(m_CurrentAngle - m_lastAngle) >= 10)
        {
            SailFeedback::PlayTick();
            m_lastAngle = m_CurrentAngle;
        }
    }
    ManageAngle(false);
}

// Passes the angle to the three sails, then turns the dial and rewrites its label. With force,
// sails that are not selected also announce the angle and recompute their wear.
void FrontSailAction::ManageAngle(bool force)
{
    for (auto& ref : m_FrontSailElements)
    {
        if (auto* element = ref.Get())
        {
            element->UpdateAngle(static_cast<float>(m_CurrentAngle), force);
        }
    }
    if (auto* center = m_Center.Get())
    {
        center->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(m_CurrentAngle)});
    }
    if (auto* label = m_AngleValue.Get())
    {
        label->m_Text = std::to_string(MainSailElement::ShownAngle(m_CurrentAngle)) + "°";
    }
}

void FrontSailAction::ManageSectionElement(bool showList)
{
    // Besides choosing which container shows, this flag makes UpdateAngle ignore the dial while
    // the list is up.
    m_IsElementContainer = showList;
    if (auto* list = m_ElementContainer.Get())
    {
        list->SetActive(showList);
    }
    if (auto* system = m_SystemContainer.Get())
    {
        system->SetActive(!showList);
    }
}

void FrontSailAction::FrontSailElement_OnFrontSailActived(FrontSailElement* element)
{
    m_CurrentFrontSailElement = element != nullptr ? element->SelfRef<FrontSailElement>() : nullptr;
    if (auto* slider = m_Slider.Get())
    {
        // A destroyed sail leaves the slider disabled, so choosing a sail has to enable it again.
        slider->SetInteractable(true);
    }
    if (auto* name = m_CurrentName.Get(); name != nullptr && element != nullptr && element->Sail() != nullptr)
    {
        name->m_Text =
            Engine::Localization::Instance().GetString(element->Sail()->m_ElementGlobalData.m_TitleKey);
    }
    ManageSectionElement(false);
    const auto* slider = m_Slider.Get();
    // The newly chosen sail takes the slider where it stands: with the slider at 0.6 it is let out
    // to 0.6 at once.
    OnSliderValueChanged(slider != nullptr ? slider->Value() : 0.0f);
}

void FrontSailAction::OnSliderValueChanged(float value)
{
    auto* current = m_CurrentFrontSailElement.Get();
    if (current == nullptr)
    {
        return;
    }
    // Ten steps for the sound and the height: 0.34 gives 3, and 0.25 gives 2, as 2.5 rounds to the
    // even number. The sail itself receives the unrounded value.
    const int height = Engine::Mathf::RoundToIntHalfEven(value * 10.0f);
    if (height != m_CurrentHeightValue)
    {
        SailFeedback::PlayTick();
    }
    m_CurrentHeightValue = height;
    // Reached a little before the end, for example at 0.96, and raised again for each change
    // handled within this top step.
    if (height == 10)
    {
        MainSailElement::OnSliderTrigger.Invoke();
    }
    current->UpdateSliderValue(value);
}

void FrontSailAction::MoveSlider(float value)
{
    if (auto* slider = m_Slider.Get())
    {
        // Silent, because the next call handles the value; a notifying change would handle it
        // twice while the panel is subscribed.
        slider->SetValueWithoutNotify(value);
    }
    OnSliderValueChanged(value);
}

void FrontSailAction::FrontSailElement_OnFrontSailDestroyed()
{
    if (auto* slider = m_Slider.Get())
    {
        slider->SetInteractable(false);
    }
    // Goes through the usual path, so the current sail, if there is one, is also told 0.
    MoveSlider(0.0f);
}

void FrontSailAction::FrontSailBackButton_OnButtonClicked()
{
    // Changes the view alone: the chosen sail stays current and keeps its angle and slider value.
    ManageSectionElement(true);
}

} // namespace Brelto::Tidewake::Interfaces
