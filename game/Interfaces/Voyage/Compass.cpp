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

void Compass::ManageVisual(int power, float angle)
{
    float course = 0.0f;
    try
    {
        course = Gameplay::LevelDestination::GetAngleDirection();
    }
    catch (const std::out_of_range&)
    {
        // No voyage chosen (a screen shown on its own): the dial points north.
    }
    m_DialAngle = 90.0f - course;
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
        arrow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
    if (auto* image = m_DirectionWeatherArrowImage.Get())
    {
        image->m_Color = Gameplay::VoyageDay::Library().LerpNauticalColors(power);
    }
}

} // namespace Brelto::Tidewake::Interfaces
