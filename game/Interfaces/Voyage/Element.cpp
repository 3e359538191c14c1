/*
 * Keeps the condition, wear rates and lock that the derived elements build on. Store sets the
 * values and the base wear rate, and ResetElement switches the element off and locks it if its
 * condition is 0. ManageResistance picks the time section and lets the derived ChangeResistance
 * work out the present rate. ManualUpdate takes that rate off the condition while the element is
 * active and unlocked, and at 0 calls ElementDestroyed.
 */
#include "game/Interfaces/Voyage/Element.h"

#include "engine/Services/Localization.h"
#include "engine/Time/Time.h"
#include "engine/UI/Text.h"
#include "game/Elements/ElementScriptableObject.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/CurrentManager.h"
#include "game/Gameplay/NauticalManager.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Interfaces/Voyage/GaugeWearInGameVisual.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

void Element::Initialization()
{
    ShowGauge();
}

void Element::ShowGauge()
{
    if (auto* gauge = m_GaugeWearInGameVisual.Get())
    {
        gauge->Initialization(static_cast<float>(m_MaintenanceValue), 1.0f);
    }
}

void Element::ShowName(const Elements::ElementScriptableObject* element)
{
    if (auto* name = m_Name.Get(); name != nullptr && element != nullptr)
    {
        name->m_Text = Engine::Localization::Instance().GetString(element->m_ElementGlobalData.m_TitleKey);
    }
}

void Element::ElementDestroyed()
{
    // ManualUpdate and ManageResistance both return early on this lock.
    m_Lock = true;
    ManageVisual(false);
}

void Element::ManageVisual(bool isActive)
{
    m_IsActive = isActive;
    if (auto* gauge = m_GaugeWearInGameVisual.Get())
    {
        gauge->ManageWearVisual(isActive);
    }
}

void Element::ResetElement()
{
    m_WearEffectIndex = 0;
    if (auto* gauge = m_GaugeWearInGameVisual.Get())
    {
        gauge->ManageWearEffect(0);
    }
    ManageVisual(false);
    // Depends on the stored condition, so Store has to run before the reset.
    m_Lock = m_MaintenanceValue <= 0.0;
}

void Element::Store(float knotSpeed, float wear, float weatherKnotResistanceMax,
                    float currentKnotResistanceMax, double maintenanceValue, int id)
{
    m_KnotSpeed = knotSpeed;
    m_Wear = std::max(wear, 0.0f);
    m_WeatherKnotResistanceMax = weatherKnotResistanceMax;
    m_CurrentKnotResistanceMax = currentKnotResistanceMax;
    m_MaintenanceValue = std::clamp(maintenanceValue, 0.0, 1.0);
    m_Id = id;
    m_WeatherIndex = 0;
    ComputeInitialWearDecrease();
}

void Element::ComputeInitialWearDecrease()
{
    // A wear life of 0 would divide by zero below; it stands for no wear at all.
    if (m_Wear == 0.0f)
    {
        m_InitialWearDecrease = 0.0;
        return;
    }
    const float ratio = Gameplay::VoyageDay::Library().GetTimeDaySecondWearRatio();
    // A wear life of 2 years loses 1 / 63,072,000 of the condition per second, times the library's
    // ratio.
    m_InitialWearDecrease = static_cast<double>((1.0f / (m_Wear * TIME_YEAR_SECOND)) * ratio);
}

void Element::AddWear(float wearAdded)
{
    m_Wear = std::max(m_Wear + wearAdded, 0.0f);
    // The base rate comes first, since the engine and accessory overrides of ChangeResistance
    // scale it.
    ComputeInitialWearDecrease();
    ChangeResistance();
}

float Element::ConditionEffect(double condition)
{
    if (condition <= 0.0)
    {
        return 0.0f;
    }
    // Condition 1 gives 1.0, 0.5 gives 0.75, and a value just above 0 gives about 0.5.
    return 0.5f + 0.5f * static_cast<float>(std::min(condition, 1.0));
}

void Element::ManualUpdate()
{
    if (!m_IsActive || m_Lock)
    {
        return;
    }
    // A condition stays within [0, 1]: a wear rate below 0 (a negative wind or current) mends nothing.
    m_MaintenanceValue = std::min(m_MaintenanceValue - std::max(m_WearDecrease, 0.0) *
                                                           static_cast<double>(Engine::Time::DeltaTime()),
                                  1.0);
    if (m_MaintenanceValue <= 0.0)
    {
        m_MaintenanceValue = 0.0;
        ElementDestroyed();
    }
    else if (const int percent = static_cast<int>(m_MaintenanceValue * 100.0);
             percent != m_SentConditionPercent)
    {
        // A fall from 0.479 to 0.469 changes 47 to 46 and sends once. The field starts at -1, so
        // the first update that leaves the element intact sends too.
        m_SentConditionPercent = percent;
        SendValues();
    }
    ShowGauge();
}

void Element::ManageResistance(int index)
{
    if (m_Lock)
    {
        return;
    }
    // Set before ChangeResistance, because the power lookups read this index.
    m_WeatherIndex = index;
    ChangeResistance();
}

void Element::ChangeWearEffect()
{
    // Up to half the base rate gives level 0, up to the full rate level 1, and anything above
    // level 2. With no wear both rates are 0, which gives level 0.
    if (m_WearDecrease <= 0.5 * m_InitialWearDecrease)
    {
        m_WearEffectIndex = 0;
    }
    else if (m_WearDecrease <= m_InitialWearDecrease)
    {
        m_WearEffectIndex = 1;
    }
    else
    {
        m_WearEffectIndex = 2;
    }
    if (auto* gauge = m_GaugeWearInGameVisual.Get())
    {
        gauge->ManageWearEffect(m_WearEffectIndex);
    }
}

float Element::CurrentWindPower() const
{
    const auto* nautical = Gameplay::NauticalManager::Instance();
    // A missing manager or an index outside the day's sections counts as no wind.
    if (nautical == nullptr || m_WeatherIndex < 0 || m_WeatherIndex >= Gameplay::NauticalManager::ARRAY_COUNT)
    {
        return 0.0f;
    }
    return static_cast<float>(nautical->CurrentNauticalPowers()[static_cast<std::size_t>(m_WeatherIndex)]);
}

float Element::CurrentSeaCurrentPower() const
{
    const auto* current = Gameplay::CurrentManager::Instance();
    if (current == nullptr || m_WeatherIndex < 0 || m_WeatherIndex >= Gameplay::NauticalManager::ARRAY_COUNT)
    {
        return 0.0f;
    }
    return current->CurrenCurrentPowers()[static_cast<std::size_t>(m_WeatherIndex)];
}

float Element::ResistanceRatio() const
{
    // Wind resistance takes precedence if both are set: a wind of 30 against 20 gives 1.5. With
    // neither set the ratio is 1, the plain base rate.
    if (m_WeatherKnotResistanceMax > 0.0f)
    {
        return std::max(CurrentWindPower(), 0.0f) / m_WeatherKnotResistanceMax;
    }
    if (m_CurrentKnotResistanceMax > 0.0f)
    {
        return std::max(CurrentSeaCurrentPower(), 0.0f) / m_CurrentKnotResistanceMax;
    }
    return 1.0f;
}

} // namespace Brelto::Tidewake::Interfaces
