/*
 * Blends the target's colour from m_StartColor to m_EndColor by the eased value, leaving the
 * linear progress unused.
 */
#include "game/Tools/ColorAnimation.h"

namespace Brelto::Tidewake::Tools
{

void ColorAnimation::ManageAnimation(float /*lerpValue*/, float value)
{
    if (Engine::UI::Graphic* image = m_TargetImage.Get())
    {
        image->m_Color = Engine::Color::Lerp(m_StartColor, m_EndColor, value);
    }
}

} // namespace Brelto::Tidewake::Tools
