/*
 * Draws the fuel gauge from one ratio: the bar is clamped to its track, while the figures come
 * from the library's tank size.
 */
#include "game/Interfaces/Voyage/Fuel.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/Text.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/VoyageDay.h"

#include <charconv>
#include <string>

namespace Brelto::Tidewake::Interfaces
{

void Fuel::ManageVisual(float ratio)
{
    m_Ratio = ratio;
    const float tank = Gameplay::VoyageDay::Library().m_FuelMaxValue;
    if (auto* fill = m_SliderFuel.Get())
    {
        fill->GetTransform().m_LocalScale.x = Engine::Mathf::Clamp01(ratio);
    }
    if (auto* left = m_FuelText.Get())
    {
        // Halves round to the even number: a tank of 50 at 0.25 is 12.5 and shows 12.
        left->m_Text = std::to_string(Engine::Mathf::RoundToIntHalfEven(tank * ratio));
    }
    if (auto* size = m_MaxFuelText.Get())
    {
        char buffer[32];
        // to_chars writes no terminator, so the string is built from the pointer range.
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), tank);
        size->m_Text = std::string(buffer, result.ptr);
    }
}

} // namespace Brelto::Tidewake::Interfaces
