/*
 * Clears the tutorial overlay in one call by hiding both message boxes and the pointer, passing
 * over a reference that yields null.
 */
#include "game/Tutorial/TutorialCanvas.h"

#include "game/Tutorial/IndicatorController.h"
#include "game/Tutorial/MessageElement.h"

namespace Brelto::Tidewake::Tutorial
{

void TutorialCanvas::HideAll()
{
    for (auto* message : {m_MessageUp.Get(), m_MessageDown.Get()})
    {
        if (message != nullptr)
        {
            message->Hide();
        }
    }
    if (auto* indicator = m_IndicatorController.Get())
    {
        indicator->Hide();
    }
}

} // namespace Brelto::Tidewake::Tutorial
