/*
 * Shows one wind on an icon, from a sprite name, a power and an angle; each part is skipped when
 * the layout lacks it.
 */
#include "game/Interfaces/Voyage/NauticalElement.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Interfaces/Kit/SpriteNames.h"
#include "game/Tools/DistanceUnit.h"

#include <string>

namespace Brelto::Tidewake::Interfaces
{

void NauticalElement::ManageVisual(const std::string& sprite, int power, float angle)
{
    if (auto* image = m_Image.Get())
    {
        image->m_Sprite = SpriteNames::Of(sprite);
        // Only the image's own node is turned, about z; the disc and the figure take the power,
        // not the angle.
        image->GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
    if (auto* background = m_Background.Get())
    {
        background->m_Color = Gameplay::VoyageDay::Library().LerpNauticalColors(power);
    }
    if (auto* text = m_Power.Get())
    {
        text->m_Text = Tools::DistanceUnit::Wind(static_cast<float>(power));
    }
}

} // namespace Brelto::Tidewake::Interfaces
