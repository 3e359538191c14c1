/*
 * Adds up the fuel use and speed of the structures on board and announces both totals.
 * ObtainElements sizes the two value arrays to match m_Structures, so one index serves a structure
 * in all three. Each value sent by a control replaces that structure's entry and the sums are
 * taken again, until the tank runs out; from then on sent values are ignored until the next
 * Initialization.
 */
#include "game/Gameplay/LevelStructureElements.h"

#include "game/Gameplay/LevelFuel.h"
#include "game/Interfaces/Voyage/StructureElement.h"

namespace Brelto::Tidewake::Gameplay
{

void LevelStructureElements::ObtainElements()
{
    m_Structures = FilledSlots(GetSectionOnBoard(Data::SectionType::Structure), 0);
    m_FuelConsumptions.assign(m_Structures.size(), 0.0f);
    m_KnotSpeeds.assign(m_Structures.size(), 0.0f);
}

void LevelStructureElements::Initialization()
{
    m_OutOfFuel = false;
    m_TotalFuelConsumption = 0.0f;
    m_TotalKnotSpeed = 0.0f;
    m_SendValuesSubscription = Interfaces::StructureElement::OnSendValues.Subscribe(
        [this](const Elements::StructureElementScriptableObject* element, float fuelConsumption,
               float knotSpeed) { StructureElement_OnSendValues(element, fuelConsumption, knotSpeed); },
        this);
    // Without a LevelFuel instance nothing sets m_OutOfFuel, so sent values go on being counted.
    if (LevelFuel* fuel = LevelFuel::Instance())
    {
        m_OutOfFuelSubscription = fuel->OnOutOfFuel.Subscribe([this] { LevelFuel_OnOutOfFuel(); }, this);
    }
}

void LevelStructureElements::Stop()
{
    m_SendValuesSubscription.Reset();
    m_OutOfFuelSubscription.Reset();
}

void LevelStructureElements::StructureElement_OnSendValues(
    const Elements::StructureElementScriptableObject* element, float fuelConsumption, float knotSpeed)
{
    if (m_OutOfFuel)
    {
        return;
    }
    for (std::size_t i = 0; i < m_Structures.size(); ++i)
    {
        // Elements are matched by address, and the null check keeps a null sender from matching a
        // slot that holds no element.
        if (element != nullptr && m_Structures[i]._Element.get() == element)
        {
            m_FuelConsumptions[i] = fuelConsumption;
            m_KnotSpeeds[i] = knotSpeed;
            break;
        }
    }
    // Summing from zero keeps a repeated sender from counting twice: with speeds 2 and 3, a new 4
    // from the first gives 7, not 9.
    m_TotalFuelConsumption = 0.0f;
    m_TotalKnotSpeed = 0.0f;
    for (std::size_t i = 0; i < m_Structures.size(); ++i)
    {
        m_TotalFuelConsumption += m_FuelConsumptions[i];
        m_TotalKnotSpeed += m_KnotSpeeds[i];
    }
    OnFuelConsumptionChanged.Invoke(m_TotalFuelConsumption);
    OnKnotSpeedChanged.Invoke(m_TotalKnotSpeed);
}

void LevelStructureElements::LevelFuel_OnOutOfFuel()
{
    m_TotalFuelConsumption = 0.0f;
    m_OutOfFuel = true;
    OnFuelConsumptionChanged.Invoke(m_TotalFuelConsumption);
    OnKnotSpeedChanged.Invoke(m_TotalKnotSpeed);
}

} // namespace Brelto::Tidewake::Gameplay
