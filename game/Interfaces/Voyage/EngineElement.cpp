/*
 * Runs one engine that its button switches on and off, and reports its fuel use and speed through
 * OnSendValues. Initialize loads the values and leaves the engine off, Initialization subscribes
 * to the button, and Stop or Finish ends the subscription. Reports go out on an accepted press, on
 * destruction, on impacts added while running, and from the base update as the condition drops.
 */
#include "game/Interfaces/Voyage/EngineElement.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Voyage/EngineElementButton.h"
#include "game/Tools/LocalizationManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

void EngineElement::Initialize(const Elements::EngineElementScriptableObject* element, float fuelConsumption,
                               float knotSpeed, float wear, float currentKnotResistanceMax,
                               double maintenanceValue, int id)
{
    m_EngineElementScriptableObject = element;
    ShowName(element);
    m_FuelConsumption = fuelConsumption;
    // The wind resistance is 0 because an engine's wear depends on the current alone.
    Store(knotSpeed, wear, 0.0f, currentKnotResistanceMax, maintenanceValue, id);
    ResetElement();
}

void EngineElement::Initialization()
{
    Element::Initialization();
    m_ButtonSubscription = EngineElementButton::OnButtonClicked.Subscribe(
        [this](EngineElementButton* button) { EngineElementButton_OnButtonClicked(button); }, this);
}

void EngineElement::Stop()
{
    m_ButtonSubscription.Reset();
}

void EngineElement::EngineElementButton_OnButtonClicked(EngineElementButton* button)
{
    // The click event is static, so each engine must pick out its own button; a locked engine
    // ignores the press.
    if (button != m_EngineElementButton.Get() || m_Lock)
    {
        return;
    }
    ManageVisual(!m_IsActive);
    SendValues();
}

void EngineElement::ManageVisual(bool isActive)
{
    // Sets m_IsActive, which SendValues reads after a press.
    Element::ManageVisual(isActive);
    if (auto* on = m_On.Get())
    {
        on->SetActive(isActive);
    }
    if (auto* off = m_Off.Get())
    {
        off->SetActive(!isActive);
    }
    // The text and needle know only two states, full and stopped; the speed after wear goes out
    // through SendValues.
    if (auto* speed = m_LocalizationSpeed.Get())
    {
        speed->m_Text = Engine::Localization::Instance().GetString(
            "Engine_Speed", {Tools::LocalizationManager::FormatBigNumber(isActive ? SPEED_MAX_UNIT : 0)});
    }
    if (auto* needle = m_SpeedIndicator.Get())
    {
        needle->GetTransform().SetLocalEulerAngles(
            {0.0f, 0.0f, isActive ? SPEED_MAX_ANGLE_INDICATOR : SPEED_MIN_ANGLE_INDICATOR});
    }
}

void EngineElement::SendValues()
{
    // A running engine of 8 knots at condition 0.5 sends 8 * 0.75 = 6, while its fuel use is not
    // reduced by wear.
    OnSendValues.Invoke(m_EngineElementScriptableObject, m_IsActive ? m_FuelConsumption : 0.0f,
                        m_IsActive ? m_KnotSpeed * PerformanceRatio() : 0.0f);
}

void EngineElement::ChangeResistance()
{
    // A current of 3 against a resistance of 2 wears at 1.5 times the base rate. A negative
    // current gives a negative rate, which ManualUpdate treats as no wear.
    const float ratio =
        m_CurrentKnotResistanceMax > 0.0f ? CurrentSeaCurrentPower() / m_CurrentKnotResistanceMax : 1.0f;
    m_WearDecrease = static_cast<double>(ratio) * m_InitialWearDecrease;
    ChangeWearEffect();
}

void EngineElement::ElementDestroyed()
{
    // Switches the engine off first, so the report that follows carries zero fuel and zero speed.
    Element::ElementDestroyed();
    SendValues();
}

void EngineElement::AddImpacts(float fuelConsumption, float knotSpeed)
{
    m_FuelConsumption = std::max(m_FuelConsumption + fuelConsumption, 0.0f);
    m_KnotSpeed = std::max(m_KnotSpeed + knotSpeed, 0.0f);
    // An engine that is off reports nothing now; its next start sends the new totals.
    if (m_IsActive)
    {
        SendValues();
    }
}

void EngineElement::Finish()
{
    m_ButtonSubscription.Reset();
    SaveCondition();
}

void EngineElement::SaveCondition()
{
    if (m_EngineElementScriptableObject != nullptr)
    {
        Elements::ElementManager::UpdateMaintenanceElement(Data::SectionType::Engine, m_Id,
                                                           static_cast<float>(m_MaintenanceValue));
    }
}

} // namespace Brelto::Tidewake::Interfaces
