#include "game/Interfaces/Voyage/Compass.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/VoyageDay.h"

#include <stdexcept>

namespace Brelto::Tidewake::Interfaces
{

void Compass::SetNorthUp(bool northUp)
{
    m_NorthUp = northUp;
    ManageVisual(m_Power, m_Angle);
}

void Compass::ManageVisual(int power, float angle)
{
    m_Power = power;
    m_Angle = angle;
    float course = 0.0f;
    try
    {
        course = Gameplay::LevelDestination::GetAngleDirection();
    }
    catch (const std::out_of_range&)
    {
        // No voyage chosen (a screen shown on its own): the dial points north.
    }
    // North-up, everything the course turned turns back: the dial to 0 and the wind with it.
    const float courseUp = 90.0f - course;
    m_DialAngle = m_NorthUp ? 0.0f : courseUp;
    m_ArrowAngle = m_NorthUp ? angle - courseUp : angle;
    if (auto* dial = m_Dial.Get())
    {
        dial->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, m_DialAngle});
    }
    for (auto& letter : m_Letters)
    {
        if (auto* object = letter.Get())
        {
            object->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -m_DialAngle});
        }
    }
    if (auto* arrow = m_DirectionWeatherArrow.Get())
    {
        arrow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, m_ArrowAngle});
    }
    if (auto* image = m_DirectionWeatherArrowImage.Get())
    {
        image->m_Color = Gameplay::VoyageDay::Library().LerpNauticalColors(power);
    }
}

} // namespace Brelto::Tidewake::Interfaces
