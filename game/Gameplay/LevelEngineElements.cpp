/*
 * Keeps the latest fuel consumption and speed of two engine slots and turns them into totals for
 * the rest of the voyage. Reports arrive through EngineElement_OnSendValues, which updates the
 * matching slot, switches the engine sound and announces the totals through ElementsActivated.
 * Running out of fuel takes the same way out with all values at zero. Initialization opens the
 * subscriptions and Stop closes them.
 */
#include "game/Gameplay/LevelEngineElements.h"

#include "game/Gameplay/LevelFuel.h"
#include "game/Interfaces/Voyage/EngineElement.h"
#include "game/Tools/AudioManager.h"

namespace Brelto::Tidewake::Gameplay
{

void LevelEngineElements::ObtainElements()
{
    const SectionOnBoard section = GetSectionOnBoard(Data::SectionType::Engine);
    // A section with fewer than two overviews yields an empty parameter for the slot that is not
    // there.
    const auto slot = [&section](std::size_t index)
    {
        return section.m_Overviews.size() > index
                   ? ParameterOf(section.m_Unlocked, section.m_Overviews[index])
                   : ElementParameter{};
    };
    m_FirstEngine = slot(0);
    m_SecondEngine = slot(1);
    m_Engines = FilledSlots(section, 2);
}

void LevelEngineElements::Initialization()
{
    m_FirstFuelConsumption = m_SecondFuelConsumption = m_TotalFuelConsumption = 0.0f;
    m_FirstKnotSpeed = m_SecondKnotSpeed = m_TotalKnotSpeed = 0.0f;
    m_AllEngineActivated = false;
    m_EngineAudioActivated = false;
    m_SendValuesSubscription = Interfaces::EngineElement::OnSendValues.Subscribe(
        [this](const Elements::EngineElementScriptableObject* element, float fuelConsumption, float knotSpeed)
        { EngineElement_OnSendValues(element, fuelConsumption, knotSpeed); },
        this);
    if (LevelFuel* fuel = LevelFuel::Instance())
    {
        m_OutOfFuelSubscription = fuel->OnOutOfFuel.Subscribe([this] { LevelFuel_OnOutOfFuel(); }, this);
    }
}

void LevelEngineElements::Stop()
{
    StopEngineAudio();
    m_SendValuesSubscription.Reset();
    m_OutOfFuelSubscription.Reset();
}

void LevelEngineElements::EngineElement_OnSendValues(const Elements::EngineElementScriptableObject* element,
                                                     float fuelConsumption, float knotSpeed)
{
    // Reports are matched by the element's address, and the first slot wins if both hold the same
    // element. An unknown or null element changes no slot, yet the totals are still announced
    // again.
    if (element != nullptr && element == m_FirstEngine._Element.get())
    {
        m_FirstFuelConsumption = fuelConsumption;
        m_FirstKnotSpeed = knotSpeed;
    }
    else if (element != nullptr && element == m_SecondEngine._Element.get())
    {
        m_SecondFuelConsumption = fuelConsumption;
        m_SecondKnotSpeed = knotSpeed;
    }
    m_TotalFuelConsumption = m_FirstFuelConsumption + m_SecondFuelConsumption;
    m_TotalKnotSpeed = m_FirstKnotSpeed + m_SecondKnotSpeed;
    // With 6 and 4 knots the total is 10 and both engines count as running. With 6 and 0 the total
    // is 6, this flag is false and the sound goes on, since it depends on the total alone.
    m_AllEngineActivated = m_FirstKnotSpeed > 0.0f && m_SecondKnotSpeed > 0.0f;
    if (m_EngineAudioActivated && m_TotalKnotSpeed == 0.0f)
    {
        StopEngineAudio();
    }
    else if (!m_EngineAudioActivated && m_TotalKnotSpeed > 0.0f)
    {
        m_EngineAudioActivated = true;
        if (auto* audio = Tools::AudioManager::Instance())
        {
            audio->PlayAudio(Data::AudioID::Engine);
        }
    }
    ElementsActivated();
}

void LevelEngineElements::LevelFuel_OnOutOfFuel()
{
    m_FirstFuelConsumption = m_SecondFuelConsumption = m_TotalFuelConsumption = 0.0f;
    m_FirstKnotSpeed = m_SecondKnotSpeed = m_TotalKnotSpeed = 0.0f;
    m_AllEngineActivated = false;
    StopEngineAudio();
    ElementsActivated();
}

// Sends all three events on each call, even when nothing changed, so the totals must be up to date
// beforehand.
void LevelEngineElements::ElementsActivated()
{
    OnFuelConsumptionChanged.Invoke(m_TotalFuelConsumption);
    OnKnotSpeedChanged.Invoke(m_TotalKnotSpeed, m_AllEngineActivated);
    OnActiveChanged.Invoke(m_TotalKnotSpeed > 0.0f);
}

void LevelEngineElements::StopEngineAudio()
{
    // Makes repeated calls harmless: the sound is stopped once, whether the engines, the fuel or
    // the end of the voyage asked for it.
    if (!m_EngineAudioActivated)
    {
        return;
    }
    m_EngineAudioActivated = false;
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->StopAudio(Data::AudioID::Engine);
    }
}

} // namespace Brelto::Tidewake::Gameplay
